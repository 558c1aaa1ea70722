/*
 * Translates the name carried by a main menu tap into a screen change, a sound toggle or a social
 * achievement call. The name is compared with the view's own button constants, and the stored
 * volume decides how the sound button looks, both at the beginning and after each toggle.
 */
#include "game/menus/view/types/mainmenu/MainMenuViewMediator.hpp"

#include "core/model/achievements/AchievementIDs.hpp"
#include "core/model/appdata/IAppData.hpp"
#include "game/menus/MenuTypes.hpp"
#include "game/menus/events/MenuEvent.hpp"

namespace quintavo {

MainMenuViewMediator::MainMenuViewMediator(platform::Injector& injector, std::shared_ptr<MainMenuView> view)
    : ViewEventMediator(injector, std::move(view), MainMenuViewEvent::CLICK_BTN) {}

void MainMenuViewMediator::initialize() {
    // The base call comes first because the view finds its sound button while initialising; set
    // earlier, the frames would reach no button.
    ViewEventMediator::initialize();
    view->setSoundButton(appData->volume() != 0);
}

void MainMenuViewMediator::onViewEvent(const MainMenuViewEvent& event) {
    killDelayedCall();
    const std::string& name = event.name();
    if (name == MainMenuView::BTN_NAME_PLAY) navigate(MenuEvent::SHOW, MenuTypes::LEVEL1);
    else if (name == MainMenuView::BTN_NAME_ACHIEVEMENTS) navigate(MenuEvent::SHOW_ON_TOP, MenuTypes::ACHIEVEMENTS);
    else if (name == MainMenuView::BTN_NAME_ABOUT) navigate(MenuEvent::SHOW_ON_TOP, MenuTypes::ABOUT);
    else if (name == MainMenuView::BTN_NAME_SOUND) toggleSound();
    else if (name == MainMenuView::BTN_NAME_FACEBOOK) appData->achievements_onSocialButtonClicked(AchievementIDs::FACEBOOK_FRIEND);
    else if (name == MainMenuView::BTN_NAME_TWITTER) appData->achievements_onSocialButtonClicked(AchievementIDs::TWITTER_FOLLOWER);
    else throw unmanagedName("MainMenuViewMediator", event);
}

void MainMenuViewMediator::navigate(const std::string& type, const std::string& screen) {
    // Disabled before the delayed event is posted, so a second tap cannot ask for another screen
    // during the wait.
    view->disable();
    dispatchMenuEventLater(type, screen);
}

void MainMenuViewMediator::toggleSound() {
    // Any volume other than 0 counts as on: 0.5 is set to 0, and the next tap sets 1, not 0.5
    // again.
    appData->setVolume(appData->volume() == 0 ? 1 : 0);
    view->setSoundButton(appData->volume() != 0);
}

}  // namespace quintavo
