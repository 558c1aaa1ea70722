#pragma once

#include "game/menus/view/base/ViewEventMediator.hpp"
#include "game/menus/view/types/gameover/GameOverMenuView.hpp"
#include "game/menus/view/types/gameover/GameOverMenuViewEvent.hpp"

namespace quintavo {

// Leads from the game-over screen: the menu button to the main menu and replay to a new game, each
// 0.1 s after the tap; the share buttons share the stored best score and stay on the screen.
class GameOverMenuViewMediator final : public ViewEventMediator<GameOverMenuView, GameOverMenuViewEvent> {
public:
    GameOverMenuViewMediator(platform::Injector& injector, std::shared_ptr<GameOverMenuView> view);

protected:
    void onViewEvent(const GameOverMenuViewEvent& event) override;
};

}  // namespace quintavo
