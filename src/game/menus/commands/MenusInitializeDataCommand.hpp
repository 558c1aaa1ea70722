#pragma once

#include <memory>

#include "platform/injector/ICommand.hpp"

namespace quintavo {

class IAppData;
namespace platform {
class Injector;
}

// Answers "MenuEvent__initialize_data": sets the volume to its own value, which applies the
// stored volume to the sound facade again.
class MenusInitializeDataCommand final : public platform::ICommand {
public:
    explicit MenusInitializeDataCommand(platform::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<IAppData> _appData;
};

}  // namespace quintavo
