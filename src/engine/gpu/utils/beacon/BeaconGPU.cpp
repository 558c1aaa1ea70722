/*
 * Supplies a frame clock that takes each frame's duration straight from the stage's notice. The
 * base class does the rest; this code adds the shared instance, the stage to listen to and the
 * unmodified time.
 */
#include "engine/gpu/utils/beacon/BeaconGPU.hpp"

#include "errors/KelvornError.hpp"
#include "loggers/LoggerFactory.hpp"

namespace quintavo {

std::shared_ptr<BeaconGPU> BeaconGPU::_instance;

std::shared_ptr<BeaconGPU> BeaconGPU::getInstance(std::shared_ptr<platform::IFrameNotifier> stage,
                                                  bool reduceDeviceTimeSpikes, double nonSpikeFPS) {
    if (_instance) return _instance;
    // Throwing before the instance is assigned leaves none behind, so a later call with a stage
    // can still succeed.
    if (!stage) throw KelvornError(KelvornError::DEFAULT, NO_STAGE);
    _instance = std::make_shared<BeaconGPU>(Token{}, std::move(stage), reduceDeviceTimeSpikes, nonSpikeFPS);
    return _instance;
}

BeaconGPU::BeaconGPU(Token, std::shared_ptr<platform::IFrameNotifier> stage, bool reduceDeviceTimeSpikes,
                     double nonSpikeFPS)
    : BaseBeacon(reduceDeviceTimeSpikes, nonSpikeFPS), _stage(std::move(stage)) {
    // The inherited logger cannot be set in the initializer list, so it is set here.
    _logger = LoggerFactory::getLoggerOfClassFromInstance(*this);
}

void BeaconGPU::destroy() {
    BaseBeacon::destroy();
    _stage.reset();
    // Only the current clock clears the instance. That may release this very clock, so nothing
    // may follow it here.
    if (_instance.get() == this) _instance.reset();
}

// The flag is passed on unchanged; only the choice of stage is made here.
void BeaconGPU::setListeners(bool beaconIsStarting) { listenToStage(_stage, beaconIsStarting); }

double BeaconGPU::getPassedTime(double frameSeconds) { return frameSeconds; }

}  // namespace quintavo
