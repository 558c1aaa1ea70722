#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quintavo {

class ButtonHandler;
class ButtonPulseHandler;
class ILogger;
namespace platform {
class AnimationClock;
class DisplayObjectContainer;
}  // namespace platform

// The buttons of one menu screen: pulse buttons and plain buttons over frame clips found by dotted
// path, armed and disarmed together, reporting a tap by the button's own name (the last segment of
// its path). A button the layout does not provide is left out with an ERROR line naming it.
class MenuButtons final {
public:
    using OnTriggered = std::function<void(const std::string& name)>;

    MenuButtons(platform::DisplayObjectContainer& screen, ILogger& logger, OnTriggered onTriggered);
    ~MenuButtons();
    MenuButtons(const MenuButtons&) = delete;
    MenuButtons& operator=(const MenuButtons&) = delete;

    std::shared_ptr<ButtonPulseHandler> addPulse(const std::string& path);
    std::shared_ptr<ButtonHandler> addPlain(const std::string& path);

    // Both kinds take touches when armed, and none when disarmed.
    void setArmed(bool armed);
    // Puts the pulse buttons on the clock and starts their pulse.
    void startPulses(platform::AnimationClock& clock);
    // Takes the pulse buttons off the clock and destroys every button.
    void destroy(platform::AnimationClock* clock);

private:
    template <class Handler>
    std::shared_ptr<Handler> wrap(const std::string& path);

    platform::DisplayObjectContainer& _screen;
    ILogger& _logger;
    OnTriggered _onTriggered;
    std::vector<std::shared_ptr<ButtonPulseHandler>> _pulses;
    std::vector<std::shared_ptr<ButtonHandler>> _all;
};

}  // namespace quintavo
