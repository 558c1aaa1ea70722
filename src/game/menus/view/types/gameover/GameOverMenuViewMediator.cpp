/*
 * Turns the name of a tapped button into its outcome. The menu and replay names switch the view
 * off and post one delayed menu event, for MAIN or LEVEL1; the share names go at once to the
 * matching service and leave the view enabled. A name outside these four ends in an exception.
 */
#include "game/menus/view/types/gameover/GameOverMenuViewMediator.hpp"

#include "core/model/appdata/IAppData.hpp"
#include "core/service/social/IFacebookService.hpp"
#include "core/service/social/ITwitterService.hpp"
#include "core/service/tracking/IAppTracker.hpp"
#include "game/menus/MenuTypes.hpp"
#include "game/menus/events/MenuEvent.hpp"
#include "game/menus/view/base/ScoreSharing.hpp"

namespace quintavo {

GameOverMenuViewMediator::GameOverMenuViewMediator(platform::Injector& injector,
                                                   std::shared_ptr<GameOverMenuView> view)
    : ViewEventMediator(injector, std::move(view), GameOverMenuViewEvent::CLICK_BTN) {}

void GameOverMenuViewMediator::onViewEvent(const GameOverMenuViewEvent& event) {
    const std::string& name = event.name();
    if (name == GameOverMenuView::BTN_NAME_MENU || name == GameOverMenuView::BTN_NAME_REPLAY) {
        view->disable();
        // A call still waiting is dropped before the new one is posted, so only the latest choice
        // is left to fire.
        killDelayedCall();
        dispatchMenuEventLater(MenuEvent::SHOW, name == GameOverMenuView::BTN_NAME_MENU ? MenuTypes::MAIN : MenuTypes::LEVEL1);
    } else if (name == GameOverMenuView::BTN_NAME_FACEBOOK) {
        ScoreSharing::share(ScoreSharing::FACEBOOK, *appData, *tracker, *facebook);
    } else if (name == GameOverMenuView::BTN_NAME_TWITTER) {
        ScoreSharing::share(ScoreSharing::TWITTER, *appData, *tracker, *twitter);
    } else {
        throw unmanagedName("GameOverMenuViewMediator", event);
    }
}

}  // namespace quintavo
