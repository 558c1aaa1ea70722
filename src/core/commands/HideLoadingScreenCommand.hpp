#pragma once

#include "platform/injector/ICommand.hpp"

namespace quintavo {

// Answers "LoadingScreenEvent__hide_loading_screen": destroys the lowest loading screen of the
// native root and draws the native layer at low quality; without one nothing changes.
class HideLoadingScreenCommand final : public platform::ICommand {
public:
    void execute() override;
};

}  // namespace quintavo
