#pragma once

#include <memory>

#include "platform/injector/ICommand.hpp"

namespace quintavo {

class IAppEventDispatcher;
namespace platform {
class Injector;
}

// Answers "GlobalEvent__context_initialization_complete", once: puts the loading screen up and
// starts the game's initialisation.
class InitializationCommand final : public platform::ICommand {
public:
    explicit InitializationCommand(platform::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<IAppEventDispatcher> _bus;
};

}  // namespace quintavo
