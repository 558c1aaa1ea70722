#pragma once

#include "game/menus/view/base/ViewEventMediator.hpp"
#include "game/menus/view/types/achievements/AchievementsMenuView.hpp"
#include "game/menus/view/types/achievements/AchievementsMenuViewEvent.hpp"

namespace quintavo {

// Closes the achievements screen after its outro, shares the best score, and for a social row opens
// the game's page, wins that achievement and closes the screen 0.1 s later without the outro (a
// screen closed meanwhile, by the back key, is left alone: the forced exit dies with this mediator).
class AchievementsMenuViewMediator final : public ViewEventMediator<AchievementsMenuView, AchievementsMenuViewEvent> {
public:
    AchievementsMenuViewMediator(platform::Injector& injector, std::shared_ptr<AchievementsMenuView> view);

protected:
    void onViewEvent(const AchievementsMenuViewEvent& event) override;
};

}  // namespace quintavo
