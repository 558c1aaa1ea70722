#pragma once

#include <memory>

#include "platform/injector/ICommand.hpp"

namespace quintavo {

class IAppEventDispatcher;
class IVersionChecker;
namespace platform {
class Injector;
}

// Answers "GlobalEvent__initialize_game". When the stored art of this version and screen can be
// used, drops the five preparation services (their destroy runs), asks for a garbage collection and
// posts "GlobalEvent__load_menus"; otherwise posts the cleanup of the old files and the loading of
// the art movie, which prepares the art and posts "GlobalEvent__initialize_game" again.
class InitializeGameCommand final : public platform::ICommand {
public:
    explicit InitializeGameCommand(platform::Injector& injector);
    void execute() override;

private:
    platform::Injector& _injector;
    std::shared_ptr<IAppEventDispatcher> _bus;
    std::shared_ptr<IVersionChecker> _versionChecker;
};

}  // namespace quintavo
