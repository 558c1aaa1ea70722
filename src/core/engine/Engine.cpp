/*
 * Links the GPU tree to the app's event bus and mediator map. Start-up hooks two listeners onto
 * the stage, adds the first view and then posts the event that sets off the boot; sleep and wakeup
 * only post to the same bus. Bus and map are reached through weak references in AppConsts, so a
 * step whose target is gone is skipped silently.
 */
#include "core/engine/Engine.hpp"

#include "AppConsts.hpp"
#include "AppSettings.hpp"
#include "core/events/GlobalEvent.hpp"
#include "engine/gpu/utils/beacon/BeaconGPU.hpp"
#include "errors/KelvornError.hpp"
#include "game/menus/view/manager/MenusManagerView.hpp"
#include "loadingscreen/LoadingScreenEvent.hpp"
#include "loggers/LoggerFactory.hpp"
#include "platform/display/Stage.hpp"
#include "platform/events/Event.hpp"
#include "platform/injector/IViewComponent.hpp"
#include "platform/injector/MediatorMap.hpp"

namespace quintavo {

namespace {

// The GPU view a notice is about, when its target is one.
std::shared_ptr<platform::IViewComponent> viewOf(const platform::Event& event) {
    platform::EventDispatcher* target = event.target();
    if (!target) return nullptr;
    // Gives null for a target that is no view component, so plain display objects pass through
    // both handlers unmediated.
    return std::dynamic_pointer_cast<platform::IViewComponent>(target->shared_from_this());
}

}  // namespace

Engine::~Engine() {
    // Covers an engine dropped without destroy(), since the listeners capture a raw this; after
    // destroy() the weak pointer is empty and nothing is removed twice.
    if (const auto stage = _listenedStage.lock()) {
        stage->removeEventListener(_addedListener);
        stage->removeEventListener(_removedListener);
    }
}

void Engine::initAndStart() {
    _logger = LoggerFactory::getLoggerOfClassFromInstance(*this);
    platform::Stage* onStage = stage();
    if (!onStage) throw KelvornError(KelvornError::DEFAULT, "Engine.initAndStart: the engine is not on a stage");
    const auto gpuStage = std::static_pointer_cast<platform::Stage>(onStage->sharedFromThis());

    _beacon = BeaconGPU::getInstance(gpuStage, AppSettings::REDUCE_TIME_SPIKES, AppSettings::NON_SPIKE_FRAME_RATE);
    _beacon->start();

    _listenedStage = gpuStage;
    _addedListener = gpuStage->addEventListener(platform::Event::ADDED, [this](platform::Event& e) { onViewAdded(e); });
    _removedListener =
        gpuStage->addEventListener(platform::Event::REMOVED, [this](platform::Event& e) { onViewRemoved(e); });
    setAlpha(0.999f);

    _menusManagerView = MenusManagerView::create();
    addChild(_menusManagerView);

    // Comes last, so whoever answers finds the clock running and the screen manager's view in the
    // tree.
    post(GlobalEvent::CONTEXT_INITIALIZATION_COMPLETE);
}

void Engine::sleep() { post(GlobalEvent::CONTEXT_SLEEP); }

void Engine::wakeup() { post(GlobalEvent::CONTEXT_WAKEUP); }

void Engine::destroy() {
    // Must precede the listener removal below, so that onViewRemoved can still unmediate the
    // departing views.
    removeChildren(true);
    _menusManagerView.reset();
    if (const auto stage = _listenedStage.lock()) {
        stage->removeEventListener(_addedListener);
        stage->removeEventListener(_removedListener);
    }
    _listenedStage.reset();
    if (_beacon) _beacon->destroy();
    _beacon.reset();
    // Quintavo::destroy takes the context down only after this call, so the notice goes out before
    // that.
    if (const auto bus = AppConsts::appEventDispatcher.lock()) {
        bus->dispatchEvent(LoadingScreenEvent::createEventWith(LoadingScreenEvent::HIDE));
    }
    dispose();
}

void Engine::post(const char* type) const {
    if (const auto bus = AppConsts::appEventDispatcher.lock()) bus->dispatchEvent(GlobalEvent::createEventWith(type));
}

void Engine::onViewAdded(platform::Event& event) {
    const auto view = viewOf(event);
    if (!view) return;
    if (const auto mediatorMap = AppConsts::mediatorMap.lock()) mediatorMap->mediate(view);
}

void Engine::onViewRemoved(platform::Event& event) {
    const auto view = viewOf(event);
    if (!view) return;
    // The local shared pointer keeps the view alive during this call.
    if (const auto mediatorMap = AppConsts::mediatorMap.lock()) mediatorMap->unmediate(*view);
}

}  // namespace quintavo
