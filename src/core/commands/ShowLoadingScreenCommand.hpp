#pragma once

#include "platform/injector/ICommand.hpp"

namespace quintavo {

// Answers "LoadingScreenEvent__show_loading_screen": puts a new loading screen on top of the native
// root's views, unless one is there already, and draws the native layer at best quality.
class ShowLoadingScreenCommand final : public platform::ICommand {
public:
    void execute() override;
};

}  // namespace quintavo
