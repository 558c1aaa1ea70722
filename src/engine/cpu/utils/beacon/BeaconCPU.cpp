/*
 * Keeps one shared frame clock and measures the time between ticks itself. getInstance() makes the
 * clock or returns the present one; start() and unpause() set _timeBase, and each getPassedTime()
 * moves it on to the current reading. destroy() frees the slot, so the next getInstance() needs a
 * stage again.
 */
#include "engine/cpu/utils/beacon/BeaconCPU.hpp"

#include "errors/KelvornError.hpp"
#include "loggers/LoggerFactory.hpp"
#include "platform/runtime/MillisecondClock.hpp"

namespace quintavo {

std::shared_ptr<BeaconCPU> BeaconCPU::_instance;

std::shared_ptr<BeaconCPU> BeaconCPU::getInstance(std::shared_ptr<platform::IFrameNotifier> stage,
                                                  bool reduceDeviceTimeSpikes, double nonSpikeFPS,
                                                  MillisecondClock millisecondClock) {
    // While an instance exists, all arguments are ignored, a different stage or clock included.
    if (_instance) return _instance;
    if (!stage) throw KelvornError(KelvornError::DEFAULT, NO_STAGE);
    _instance = std::make_shared<BeaconCPU>(Token{}, std::move(stage), reduceDeviceTimeSpikes, nonSpikeFPS,
                                            std::move(millisecondClock));
    return _instance;
}

BeaconCPU::BeaconCPU(Token, std::shared_ptr<platform::IFrameNotifier> stage, bool reduceDeviceTimeSpikes,
                     double nonSpikeFPS, MillisecondClock millisecondClock)
    : BaseBeacon(reduceDeviceTimeSpikes, nonSpikeFPS),
      _stage(std::move(stage)),
      // Timings may read the app's clock directly; play and animation code never do.
      _clock(millisecondClock ? std::move(millisecondClock) : MillisecondClock(&platform::MillisecondClock::now)) {
    _logger = LoggerFactory::getLoggerOfClassFromInstance(*this);
}

void BeaconCPU::start() {
    BaseBeacon::start();
    _timeBase = _clock();
}

void BeaconCPU::unpause() {
    BaseBeacon::unpause();
    // Without this the first tick after a pause would count the whole pause as passed time.
    _timeBase = _clock();
}

void BeaconCPU::destroy() {
    BaseBeacon::destroy();
    _stage.reset();
    if (_instance.get() == this) _instance.reset();  // may release this clock: nothing follows
}

void BeaconCPU::setListeners(bool beaconIsStarting) { listenToStage(_stage, beaconIsStarting); }

double BeaconCPU::getPassedTime(double) {
    const uint64_t now = _clock();
    // Converted before subtracting, so a clock that steps back gives a negative time instead of a
    // huge unsigned one. From 1000 to 1040 gives 0.04.
    const double passed = (static_cast<double>(now) - static_cast<double>(_timeBase)) / 1000.0;
    _timeBase = now;
    return passed;
}

}  // namespace quintavo
