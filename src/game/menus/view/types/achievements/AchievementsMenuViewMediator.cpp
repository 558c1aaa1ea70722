/*
 * Acts on the names the achievements screen sends: it closes the screen, shares the score or
 * handles a social row. The names are matched against the view's own constants, so a renamed
 * button has to change there and not here. A social row's exit waits in the mediator's delayed
 * call, which the menu button clears first.
 */
#include "game/menus/view/types/achievements/AchievementsMenuViewMediator.hpp"

#include "AppSettings.hpp"
#include "core/model/appdata/IAppData.hpp"
#include "core/service/social/IFacebookService.hpp"
#include "core/service/social/ITwitterService.hpp"
#include "game/menus/events/MenuEvent.hpp"
#include "game/menus/view/base/ScoreSharing.hpp"

namespace quintavo {

AchievementsMenuViewMediator::AchievementsMenuViewMediator(platform::Injector& injector,
                                                           std::shared_ptr<AchievementsMenuView> view)
    : ViewEventMediator(injector, std::move(view), AchievementsMenuViewEvent::CLICK_BTN) {}

void AchievementsMenuViewMediator::onViewEvent(const AchievementsMenuViewEvent& event) {
    const std::string& name = event.name();
    if (name == AchievementsMenuView::BTN_NAME_MENU) {
        view->disable();
        // A social row tapped just before may still have its forced exit waiting, which would
        // close the screen a second time.
        killDelayedCall();
        dispatchMenuEventLater(MenuEvent::HIDE_CURRENT);
    } else if (name == AchievementsMenuView::BTN_NAME_FACEBOOK) {
        ScoreSharing::share(ScoreSharing::FACEBOOK, *appData, *tracker, *facebook);
    } else if (name == AchievementsMenuView::BTN_NAME_TWITTER) {
        ScoreSharing::share(ScoreSharing::TWITTER, *appData, *tracker, *twitter);
    } else if (name == AchievementsMenuView::ACHIEVEMENT_NAME_FACEBOOK || name == AchievementsMenuView::ACHIEVEMENT_NAME_TWITTER) {
        appData->achievements_onSocialButtonClicked(name);
        // In this mediator's one delayed slot, so closing the screen first cancels it.
        delayCall([this] { if (view) view->closeWithoutOutro(); }, AppSettings::DEFAULT_DELAY_IN_SECONDS);
    } else {
        // An unknown name throws instead of being ignored, so a new button in the view needs a
        // branch here.
        throw unmanagedName("AchievementsMenuViewMediator", event);
    }
}

}  // namespace quintavo
