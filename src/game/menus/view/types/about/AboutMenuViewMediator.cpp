/*
 * Answers the view's click by disabling the view and scheduling HIDE_CURRENT; a name other than BG
 * throws.
 */
#include "game/menus/view/types/about/AboutMenuViewMediator.hpp"

#include "game/menus/events/MenuEvent.hpp"

namespace quintavo {

AboutMenuViewMediator::AboutMenuViewMediator(platform::Injector& injector, std::shared_ptr<AboutMenuView> view)
    : ViewEventMediator(injector, std::move(view), AboutMenuViewEvent::CLICK) {}

void AboutMenuViewMediator::onViewEvent(const AboutMenuViewEvent& event) {
    if (event.name() != AboutMenuView::BG) throw unmanagedName("AboutMenuViewMediator", event);
    view->disable();
    // Drops a call that is still pending, so two navigations are not queued.
    killDelayedCall();
    dispatchMenuEventLater(MenuEvent::HIDE_CURRENT);
}

}  // namespace quintavo
