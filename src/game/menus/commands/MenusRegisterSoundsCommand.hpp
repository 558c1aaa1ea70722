#pragma once

#include <memory>

#include "platform/injector/ICommand.hpp"

namespace quintavo {

class IFilesLoader;
class ISoundManagerMenus;
namespace platform {
class Injector;
}

// Answers "MenuEvent__register_sounds": hands the sound facade every sound of the menus module,
// with the channel its asset names and the module's sound settings.
class MenusRegisterSoundsCommand final : public platform::ICommand {
public:
    explicit MenusRegisterSoundsCommand(platform::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<IFilesLoader> _filesLoader;
    std::shared_ptr<ISoundManagerMenus> _soundManager;
};

}  // namespace quintavo
