#pragma once

#include "game/menus/view/base/ViewEventMediator.hpp"
#include "game/menus/view/types/exitlevel/ExitLevelMenuView.hpp"
#include "game/menus/view/types/exitlevel/ExitLevelMenuViewEvent.hpp"

namespace quintavo {

// After the exit window's outro: cancel closes it and the game goes on under it; exit goes to the
// main menu, and the game screen goes with the window.
class ExitLevelMenuViewMediator final : public ViewEventMediator<ExitLevelMenuView, ExitLevelMenuViewEvent> {
public:
    ExitLevelMenuViewMediator(platform::Injector& injector, std::shared_ptr<ExitLevelMenuView> view);

protected:
    void onViewEvent(const ExitLevelMenuViewEvent& event) override;
};

}  // namespace quintavo
