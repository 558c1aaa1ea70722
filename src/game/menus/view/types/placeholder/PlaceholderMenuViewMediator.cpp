/*
 * Passes the view's chosen exit on as a delayed menu event.
 */
#include "game/menus/view/types/placeholder/PlaceholderMenuViewMediator.hpp"

#include "game/menus/view/types/placeholder/PlaceholderMenuView.hpp"

namespace quintavo {

PlaceholderMenuViewMediator::PlaceholderMenuViewMediator(platform::Injector& injector,
                                                         std::shared_ptr<PlaceholderMenuView> view)
    : MenuViewMediatorBase(injector, view), view(std::move(view)) {}

void PlaceholderMenuViewMediator::initialize() {
    // Set before the view initialises, so the callback is in place before any button can be
    // tapped.
    view->setNavigate([this](const std::string& eventType, const std::string& screen) {
        view->disable();
        dispatchMenuEventLater(eventType, screen);
    });
    view->initialize();
}

void PlaceholderMenuViewMediator::destroy() {
    // The callback captures this mediator, so it is cleared in case an outro ends after the
    // mediator has gone.
    if (view) view->setNavigate({});
    view.reset();
    MenuViewMediatorBase::destroy();
}

}  // namespace quintavo
