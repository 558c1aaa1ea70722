#pragma once

#include <functional>
#include <memory>
#include <string>

#include "interfaces/IDestroyable.hpp"
#include "platform/geom/Point.hpp"

namespace quintavo {

namespace platform {
class DisplayObjectContainer;
}  // namespace platform

// One wave of play. Its owner makes it, sets it up, starts it, puts it to sleep and wakes it, and
// destroys it; the wave reports its outcome (RoundEventType) through the callback given to init,
// synchronously: ERROR from inside init, END from inside a contact during the physics step, WRONG
// at the end of a tick.
class IRound : public IDestroyable {
public:
    using RoundCallback = std::function<void(const std::string& eventType)>;

    // Builds the wave in the container (the game screen) around the centre point.
    virtual void init(std::shared_ptr<platform::DisplayObjectContainer> container, platform::Point centerPt,
                      RoundCallback callback) = 0;
    // Starts the wave; refused after a set-up that failed.
    virtual void start() = 0;
    // The cannon and the queue stop listening; with stopTick, the tick stops too.
    virtual void sleep(bool stopTick) = 0;
    // The cannon and the queue listen again; with startTick, the tick runs again.
    virtual void wakeup(bool startTick) = 0;
};

}  // namespace quintavo
