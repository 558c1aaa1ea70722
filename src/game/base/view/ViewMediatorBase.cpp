/*
 * Takes the bus services from the injector, has the view processed at once and manages one delayed
 * call on the global clock. Requests go through delayCall, which removes the pending call first,
 * so the last request wins. The clock is held weakly and checked at each use, so the mediator does
 * not keep it alive.
 */
#include "game/base/view/ViewMediatorBase.hpp"

#include "AppSettings.hpp"
#include "core/events/IAppCommandMap.hpp"
#include "core/events/IAppEventDispatcher.hpp"
#include "game/base/view/ViewBase.hpp"
#include "game/menus/events/MenuEvent.hpp"
#include "loggers/LoggerFactory.hpp"
#include "platform/PlatformServices.hpp"
#include "platform/animation/AnimationClock.hpp"
#include "platform/injector/Injector.hpp"
#include "platform/injector/ViewProcessorMap.hpp"

namespace quintavo {

ViewMediatorBase::ViewMediatorBase(platform::Injector& injector, std::shared_ptr<ViewBase> view)
    : appEventDispatcher(injector.get<IAppEventDispatcher>()),
      viewProcessorMap(injector.get<platform::ViewProcessorMap>()),
      injector(&injector),
      appCommandMap(injector.get<IAppCommandMap>()),
      _baseView(std::move(view)),
      _globalClock(injector.get<platform::PlatformServices>()->globalClock) {
    if (_baseView) viewProcessorMap->process(*_baseView);
}

ViewMediatorBase::~ViewMediatorBase() { killDelayedCall(); }

ILogger& ViewMediatorBase::logger() {
    if (!_logger) _logger = LoggerFactory::getLoggerOfClassFromInstance(*this);
    return *_logger;
}

void ViewMediatorBase::destroy() {
    appEventDispatcher.reset();
    viewProcessorMap.reset();
    injector = nullptr;
    appCommandMap.reset();
    _logger.reset();
    killDelayedCall();
    // Callbacks that check a weak pointer to _alive do nothing from here on, even if something
    // else still holds them.
    _alive.reset();
    _baseView.reset();
}

void ViewMediatorBase::killDelayedCall() {
    if (!_delayedCall) return;
    if (const auto clock = _globalClock.lock()) clock->remove(_delayedCall);
    _delayedCall.reset();
}

void ViewMediatorBase::delayCall(std::function<void()> call, double delay) {
    killDelayedCall();
    const auto clock = _globalClock.lock();
    if (!clock) return;
    // The closure holds the token weakly, so a waiting call does not prolong anything. After
    // destroy the token is null, and a call requested then would never run.
    const std::weak_ptr<const char> alive = _alive;
    _delayedCall = clock->delayCall(
        [alive, call = std::move(call)] {
            if (alive.lock()) call();
        },
        delay);
}

void ViewMediatorBase::dispatchMenuEventLater(const std::string& type, const std::string& name, double delay) {
    const std::weak_ptr<IAppEventDispatcher> bus = appEventDispatcher;
    // A negative delay, such as the default -1, selects DEFAULT_DELAY_IN_SECONDS; 0 is passed on
    // as given.
    delayCall(
        [bus, type, name] {
            if (const auto dispatcher = bus.lock()) dispatcher->dispatchEvent(MenuEvent::createEventWith(type, name));
        },
        delay < 0 ? AppSettings::DEFAULT_DELAY_IN_SECONDS : delay);
}

}  // namespace quintavo
