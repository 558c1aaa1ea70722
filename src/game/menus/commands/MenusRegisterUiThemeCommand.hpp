#pragma once

#include <memory>

#include "platform/injector/ICommand.hpp"

namespace quintavo {

class IFilesLoader;
class IGameUiTheme;
namespace platform {
class Injector;
}

// Answers "MenuEvent__register_ui_theme": makes the UI control theme from the menus module.
class MenusRegisterUiThemeCommand final : public platform::ICommand {
public:
    explicit MenusRegisterUiThemeCommand(platform::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<IFilesLoader> _filesLoader;
    std::shared_ptr<IGameUiTheme> _theme;
};

}  // namespace quintavo
