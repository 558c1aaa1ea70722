#pragma once

#include <memory>

#include "platform/runtime/IFrameNotifier.hpp"
#include "utils/beacon/BaseBeacon.hpp"

namespace quintavo {

// The game's frame clock, driven by the GPU renderer stage's frame notice. One instance at a time:
// the first getInstance must pass the stage; later calls return that instance whatever they pass.
class BeaconGPU final : public BaseBeacon {
    class Token {
        Token() = default;
        friend class BeaconGPU;
    };

public:
    // Throws KelvornError DEFAULT NO_STAGE when no clock exists and no stage is given: a clock that
    // could never tick is not made.
    static std::shared_ptr<BeaconGPU> getInstance(std::shared_ptr<platform::IFrameNotifier> stage = nullptr,
                                                  bool reduceDeviceTimeSpikes = true, double nonSpikeFPS = 24);

    BeaconGPU(Token, std::shared_ptr<platform::IFrameNotifier> stage, bool reduceDeviceTimeSpikes, double nonSpikeFPS);

    // Stops, drops the subscribers, the logger, the stage and the instance: the next getInstance
    // makes a new clock.
    void destroy() override;

protected:
    void setListeners(bool beaconIsStarting = true) override;
    double getPassedTime(double frameSeconds) override;

private:
    static std::shared_ptr<BeaconGPU> _instance;
    std::shared_ptr<platform::IFrameNotifier> _stage;
};

}  // namespace quintavo
