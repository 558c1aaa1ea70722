#pragma once

#include <memory>

#include "platform/events/ListenerId.hpp"
#include "platform/injector/Mediator.hpp"

namespace quintavo {

class IAppEventDispatcher;
class ILoadingScreen;
class PooledEvent;
namespace platform {
class Injector;
class ViewProcessorMap;
}  // namespace platform

// Made as a loading screen enters the native display list: has the screen processed and
// initialised, then hands it the messages and percentages posted on the bus until it leaves.
class LoadingScreenViewMediator final : public platform::Mediator {
public:
    LoadingScreenViewMediator(platform::Injector& injector, std::shared_ptr<ILoadingScreen> view);

    void initialize() override;
    void destroy() override;

    // "LoadingScreenEvent__showLoadingPercentage" and "LoadingScreenEvent__showMessage"; any other
    // type throws KelvornError.
    void onLoadingScreenEvent(const PooledEvent& event);

private:
    std::shared_ptr<ILoadingScreen> _view;
    std::shared_ptr<IAppEventDispatcher> _bus;
    std::shared_ptr<platform::ViewProcessorMap> _viewProcessorMap;
    std::shared_ptr<const char> _alive = std::make_shared<const char>();  // ties the listeners to this mediator
    platform::ListenerId _percentageListener = 0;
    platform::ListenerId _messageListener = 0;
};

}  // namespace quintavo
