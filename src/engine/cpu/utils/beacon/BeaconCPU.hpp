#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/runtime/IFrameNotifier.hpp"
#include "utils/beacon/BaseBeacon.hpp"

namespace quintavo {

// A frame clock on the native stage's frame notice that measures each frame with a millisecond
// clock instead of trusting the notice. One instance at a time, made like BeaconGPU's.
class BeaconCPU final : public BaseBeacon {
    class Token {
        Token() = default;
        friend class BeaconCPU;
    };

public:
    using MillisecondClock = std::function<uint64_t()>;

    // An empty millisecondClock means the app's millisecond clock (platform::MillisecondClock). Throws
    // KelvornError DEFAULT NO_STAGE when no clock exists and no stage is given.
    static std::shared_ptr<BeaconCPU> getInstance(std::shared_ptr<platform::IFrameNotifier> stage = nullptr,
                                                  bool reduceDeviceTimeSpikes = true, double nonSpikeFPS = 24,
                                                  MillisecondClock millisecondClock = nullptr);

    BeaconCPU(Token, std::shared_ptr<platform::IFrameNotifier> stage, bool reduceDeviceTimeSpikes, double nonSpikeFPS,
              MillisecondClock millisecondClock);

    // The time base restarts here even when the state machine refuses the call.
    void start() override;
    void unpause() override;
    void destroy() override;

protected:
    void setListeners(bool beaconIsStarting = true) override;
    // The milliseconds since the last start, unpause or tick, in seconds.
    double getPassedTime(double frameSeconds) override;

private:
    static std::shared_ptr<BeaconCPU> _instance;
    std::shared_ptr<platform::IFrameNotifier> _stage;
    MillisecondClock _clock;
    uint64_t _timeBase = 0;
};

}  // namespace quintavo
