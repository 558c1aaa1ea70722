/*
 * Translates the exit window's two button paths into menu events, disabling the view first so that
 * its buttons are disarmed while the event is pending.
 */
#include "game/menus/view/types/exitlevel/ExitLevelMenuViewMediator.hpp"

#include "game/menus/MenuTypes.hpp"
#include "game/menus/events/MenuEvent.hpp"

namespace quintavo {

ExitLevelMenuViewMediator::ExitLevelMenuViewMediator(platform::Injector& injector,
                                                     std::shared_ptr<ExitLevelMenuView> view)
    : ViewEventMediator(injector, std::move(view), ExitLevelMenuViewEvent::CLICK_BTN) {}

void ExitLevelMenuViewMediator::onViewEvent(const ExitLevelMenuViewEvent& event) {
    // Comes before either branch schedules its event, so a call left from an earlier tap can't run
    // as well.
    killDelayedCall();
    if (event.name() == ExitLevelMenuView::BTN_NAME_CANCEL) {
        view->disable();
        dispatchMenuEventLater(MenuEvent::HIDE_CURRENT);
    } else if (event.name() == ExitLevelMenuView::BTN_NAME_EXIT) {
        view->disable();
        dispatchMenuEventLater(MenuEvent::SHOW, MenuTypes::MAIN);
    } else {
        throw unmanagedName("ExitLevelMenuViewMediator", event);
    }
}

}  // namespace quintavo
