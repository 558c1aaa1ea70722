#pragma once

#include <memory>

#include "core/engine/IEngine.hpp"
#include "core/engine/IExternalEngine.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/events/ListenerId.hpp"

namespace quintavo {

class BeaconGPU;
class IAppEventDispatcher;
class ILogger;
namespace platform {
class Event;
class MediatorMap;
}  // namespace platform

// The root of the GPU display tree, made by the renderer. It starts the frame clock, mediates the
// views that enter and leave the GPU tree, adds the screen manager's view and starts the boot chain.
// It takes the bus and the mediator map from AppConsts, which are set before the renderer starts.
class Engine final : public platform::DisplayObjectContainer, public IExternalEngine, public IEngine {
public:
    static std::shared_ptr<Engine> create() { return std::shared_ptr<Engine>(new Engine()); }
    ~Engine() override;

    // Must be on the renderer's stage. Starts the frame clock (real time capped at 1/24 s), listens
    // for views entering and leaving the tree, adds the screen manager's view and posts
    // "GlobalEvent__context_initialization_complete".
    void initAndStart() override;
    // Post "GlobalEvent__context_sleep" and "GlobalEvent__context_wakeup".
    void sleep() override;
    void wakeup() override;
    // Removes and disposes the children, stops listening, destroys the frame clock, posts
    // "LoadingScreenEvent__hide_loading_screen" and disposes itself.
    void destroy() override;

private:
    Engine() = default;
    void post(const char* type) const;
    void onViewAdded(platform::Event& event);
    void onViewRemoved(platform::Event& event);

    std::shared_ptr<ILogger> _logger;
    std::shared_ptr<BeaconGPU> _beacon;
    std::weak_ptr<platform::DisplayObjectContainer> _listenedStage;
    platform::ListenerId _addedListener = 0;
    platform::ListenerId _removedListener = 0;
    std::shared_ptr<platform::DisplayObject> _menusManagerView;
};

}  // namespace quintavo
