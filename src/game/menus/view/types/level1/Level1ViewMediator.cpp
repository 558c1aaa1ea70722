/*
 * Routes what happens on the game screen to the menus and to the sound setting. initialize() hooks
 * a listener to the view, and from then on its events pass through onViewEvent(), which either
 * switches the sound or calls navigate(). An event type or button name without a branch here ends
 * in a KelvornError.
 */
#include "game/menus/view/types/level1/Level1ViewMediator.hpp"

#include "core/model/appdata/IAppData.hpp"
#include "core/service/tracking/IAppTracker.hpp"
#include "errors/KelvornError.hpp"
#include "game/menus/MenuTypes.hpp"
#include "game/menus/events/MenuEvent.hpp"
#include "game/menus/view/types/level1/Level1View.hpp"
#include "game/menus/view/types/level1/Level1ViewEvent.hpp"
#include "loggers/ILogger.hpp"

namespace quintavo {

Level1ViewMediator::Level1ViewMediator(platform::Injector& injector, std::shared_ptr<Level1View> view)
    : MenuViewMediatorBase(injector, view), view(std::move(view)) {}

void Level1ViewMediator::initialize() {
    // The listener holds this as a plain pointer, so it carries a weak token too: once the last
    // share of _alive is gone, lock() gives null and the event is dropped. It is set before
    // view->initialize(), so events raised during that call already arrive.
    view->setViewListener([this, alive = std::weak_ptr<const char>(_alive)](const Level1ViewEvent& event) {
        if (alive.lock()) onViewEvent(event);
    });
    view->initialize();
    view->setSoundButton(appData->volume() != 0);
}

void Level1ViewMediator::destroy() {
    // The listener comes off before the view is let go, because another owner may keep the view
    // alive and sending.
    if (view) view->setViewListener(nullptr);
    view.reset();
    MenuViewMediatorBase::destroy();
}

void Level1ViewMediator::onViewEvent(const Level1ViewEvent& event) {
    killDelayedCall();
    const std::string& type = event.type();
    if (type == Level1ViewEvent::CLICK_BTN) {
        if (event.name() == Level1View::BTN_NAME_EXIT) {
            navigate(MenuEvent::SHOW_ON_TOP, MenuTypes::EXIT_LEVEL);
        } else if (event.name() == Level1View::BTN_NAME_SOUND) {
            // Any non-zero volume becomes 0 and 0 becomes 1, so a level in between is not brought
            // back by a second click.
            appData->setVolume(appData->volume() == 0 ? 1 : 0);
            view->setSoundButton(appData->volume() != 0);
        } else {
            throw KelvornError(KelvornError::DEFAULT, logger().name() + ", onViewEvent() evType '" + type +
                                                          "', evName '" + event.name() + "' unmanaged!!!");
        }
    } else if (type == Level1ViewEvent::SHOW_GAMEOVER_MENU) {
        navigate(MenuEvent::SHOW, MenuTypes::GAME_OVER);
    } else if (type == Level1ViewEvent::FORCE_EXIT) {
        view->markAsError();
        tracker->logError(logger().name() + " - force exit on level");
        navigate(MenuEvent::SHOW, MenuTypes::MAIN);
    } else {
        throw KelvornError(KelvornError::DEFAULT, logger().name() + ", onViewEvent() evType '" + type + "' unmanaged!!!");
    }
}

void Level1ViewMediator::navigate(const char* eventType, const char* screen) {
    view->disable();
    dispatchMenuEventLater(eventType, screen);
}

}  // namespace quintavo
