#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "interfaces/IDestroyable.hpp"
#include "loggers/ILogger.hpp"
#include "platform/runtime/IFrameNotifier.hpp"
#include "utils/beacon/IBeacon.hpp"
#include "utils/beacon/IPlayableBeacon.hpp"

namespace quintavo {

// The frame clock's state machine and subscriber list. A derived clock says where its frame
// notice comes from (setListeners) and how much time a notice stands for (getPassedTime).
class BaseBeacon : public IBeacon,
                   public IPlayableBeacon,
                   public IDestroyable,
                   public std::enable_shared_from_this<BaseBeacon> {
public:
    static constexpr int32_t STATE_STOPPED = 0;
    static constexpr int32_t STATE_PLAYING = 1;
    static constexpr int32_t STATE_PAUSED = 2;
    static constexpr const char* NO_STAGE = "_stage isn't defined. FATAL ERROR!!!";

    ~BaseBeacon() override;
    BaseBeacon(const BaseBeacon&) = delete;
    BaseBeacon& operator=(const BaseBeacon&) = delete;

    // Shared by every frame clock: true from the construction of any clock to the destroy of any.
    static bool isInitialized();

    platform::ListenerId registerTick(TickCallback callback, bool sendRealTime = false,
                                      platform::ListenerId heldHandle = 0) final;
    void unregisterTick(platform::ListenerId handle) final;

    void destroy() override;
    void start() override;
    void stop() override;
    void pause() override;
    void unpause() override;

protected:
    explicit BaseBeacon(bool reduceTimeSpikes = true, double nonSpikeFPS = 24);

    // Starts (true) or stops (false) listening to the frame notice.
    virtual void setListeners(bool beaconIsStarting = true) = 0;
    // The seconds that one frame notice stands for.
    virtual double getPassedTime(double frameSeconds) = 0;

    // One tick: calls every subscriber, including those registered during the tick.
    void onTick(double frameSeconds);
    // setListeners for clocks driven by a stage's frame notice; throws KelvornError DEFAULT
    // NO_STAGE without a stage. Stopping when not listening does nothing.
    void listenToStage(const std::shared_ptr<platform::IFrameNotifier>& stage, bool listening);

    std::shared_ptr<ILogger> _logger;

private:
    struct Subscriber {
        platform::ListenerId handle;
        // Shared, so that keeping it through its call copies no function (a tick allocates nothing).
        std::shared_ptr<const TickCallback> callback;
        bool sendRealTime;
    };

    static bool _isInitialized;

    std::vector<Subscriber> _subscribers;
    int32_t _state = STATE_STOPPED;
    bool _reduceTimeSpikes;
    double _spikeLimit;

    std::weak_ptr<platform::IFrameNotifier> _listenedStage;
    platform::ListenerId _frameListener = 0;

    // During a tick, the index of the next subscriber to call; a removal before it moves it back
    // so that nobody behind the removed subscriber misses the tick. Each tick starts it at 0, so
    // its value between ticks does not matter.
    size_t _nextToCall = 0;
};

}  // namespace quintavo
