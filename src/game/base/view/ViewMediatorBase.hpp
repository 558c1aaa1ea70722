#pragma once

#include <functional>
#include <memory>
#include <string>

#include "interfaces/IDestroyable.hpp"
#include "platform/injector/Mediator.hpp"

namespace quintavo {

class IAppCommandMap;
class IAppEventDispatcher;
class ILogger;
class ViewBase;
namespace platform {
class AnimationClock;
class DelayedCall;
class Injector;
class ViewProcessorMap;
}  // namespace platform

// The mediator of a ViewBase: made by the mediator map when the view enters the GPU tree, with the
// bus services, and destroyed when the view leaves it. Taking the view has the view processor
// inject the view at once, so the view's services are set before the mediator's initialize runs.
// It keeps at most one delayed call on the global clock, which destroy cancels: a screen's
// navigation waits there, and a second request replaces the first.
class ViewMediatorBase : public platform::Mediator, public IDestroyable {
public:
    ViewMediatorBase(platform::Injector& injector, std::shared_ptr<ViewBase> view);
    ~ViewMediatorBase() override;

    // Drops the services and the logger and cancels the pending delayed call.
    void destroy() override;

protected:
    // Removes the pending delayed call from the global clock, if any, and forgets it.
    void killDelayedCall();
    // Replaces the pending delayed call with `call` after `delay` seconds on the global clock. The
    // call runs only while this mediator lives.
    void delayCall(std::function<void()> call, double delay);
    // Replaces the pending delayed call with the posting of MenuEvent `type` with `name` after the
    // delay (0.1 s unless given). The values are copied now; the post needs nothing of this mediator,
    // so the screen it removes may take its mediator with it.
    void dispatchMenuEventLater(const std::string& type, const std::string& name = "", double delay = -1);

    ILogger& logger();

    std::shared_ptr<IAppEventDispatcher> appEventDispatcher;
    std::shared_ptr<platform::ViewProcessorMap> viewProcessorMap;
    platform::Injector* injector = nullptr;
    std::shared_ptr<IAppCommandMap> appCommandMap;
    std::shared_ptr<platform::DelayedCall> _delayedCall;
    // Ties the bus listeners and the delayed call of this mediator to its lifetime.
    std::shared_ptr<const char> _alive = std::make_shared<const char>();

private:
    std::shared_ptr<ViewBase> _baseView;
    std::weak_ptr<platform::AnimationClock> _globalClock;
    std::shared_ptr<ILogger> _logger;
};

}  // namespace quintavo
