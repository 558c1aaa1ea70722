/*
 * Connects one loading screen to the application's event bus. The constructor takes the bus and
 * the view processor from the injector, and initialize prepares the view and then subscribes. Both
 * event types pass through one handler, which picks the view's method, until destroy removes the
 * listeners.
 */
#include "loadingscreen/LoadingScreenViewMediator.hpp"

#include "core/events/IAppEventDispatcher.hpp"
#include "errors/KelvornError.hpp"
#include "loadingscreen/ILoadingScreen.hpp"
#include "loadingscreen/LoadingScreenEvent.hpp"
#include "platform/injector/Injector.hpp"
#include "platform/injector/ViewProcessorMap.hpp"

namespace quintavo {

LoadingScreenViewMediator::LoadingScreenViewMediator(platform::Injector& injector,
                                                     std::shared_ptr<ILoadingScreen> view)
    : _view(std::move(view)),
      _bus(injector.get<IAppEventDispatcher>()),
      _viewProcessorMap(injector.get<platform::ViewProcessorMap>()) {}

void LoadingScreenViewMediator::initialize() {
    // Must come before the view's initialize, which builds the drawing from what the injection
    // supplies.
    _viewProcessorMap->process(*_view);
    _view->initialize();
    const auto relay = [this](const PooledEvent& event) { onLoadingScreenEvent(event); };
    // The relay holds a bare this, so _alive goes along with it to bind the listener to the
    // mediator's life. The returned ids are what destroy needs to unsubscribe.
    _percentageListener = _bus->addEventListener(LoadingScreenEvent::SHOW_LOADING_PERCENTAGE, relay, _alive);
    _messageListener = _bus->addEventListener(LoadingScreenEvent::SHOW_MESSAGE, relay, _alive);
}

void LoadingScreenViewMediator::onLoadingScreenEvent(const PooledEvent& event) {
    // Gives null for an event of another class, which then ends in the throw below even if its
    // type string matches.
    const auto* loading = dynamic_cast<const LoadingScreenEvent*>(&event);
    if (loading && event.type() == LoadingScreenEvent::SHOW_LOADING_PERCENTAGE) {
        _view->showLoadingPercentage(loading->loadingPercentage());
    } else if (loading && event.type() == LoadingScreenEvent::SHOW_MESSAGE) {
        _view->showMessage(loading->message());
    } else {
        throw KelvornError("LoadingScreenViewMediator-onLoadingScreenEvent-" + event.type() + " unmanaged!!!");
    }
}

void LoadingScreenViewMediator::destroy() {
    _bus->removeEventListener(LoadingScreenEvent::SHOW_LOADING_PERCENTAGE, _percentageListener);
    _bus->removeEventListener(LoadingScreenEvent::SHOW_MESSAGE, _messageListener);
    _alive.reset();
}

}  // namespace quintavo
