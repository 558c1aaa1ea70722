#pragma once

#include <memory>
#include <string>

#include "game/extra/controller/IButton.hpp"
#include "interfaces/IDestroyable.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/events/ListenerId.hpp"

namespace quintavo {

namespace platform {
class MovieClip;
class TouchEvent;
}  // namespace platform

// A two-state button over a frame clip of the art: the over frame while the pointer is over it or
// presses it, the out frame otherwise. A press released on the button dispatches "triggered"
// (platform::Event::TRIGGERED) from the handler; a press dragged off and released elsewhere
// triggers nothing. Touches are taken only between setInteraction(true) and setInteraction(false).
//
//   auto button = std::make_shared<ButtonHandler>(clip);
//   button->addEventListener(platform::Event::TRIGGERED, [this](platform::Event& event) {
//       onButton(dynamic_cast<IButton&>(*event.target()).name());
//   });
//   button->setInteraction(true);  // when the intro has completed
class ButtonHandler : public platform::EventDispatcher, public IButton, public IDestroyable {
public:
    static constexpr int DEFAULT_ROLLOVER_FRAME = 1;
    static constexpr int DEFAULT_ROLLOUT_FRAME = 0;

    // Shows frame 0 and asks for the hand cursor over the clip. A null clip gives a button that
    // never triggers.
    explicit ButtonHandler(std::shared_ptr<platform::MovieClip> clip);
    ~ButtonHandler() override;

    const std::string& name() const override { return _name; }
    const std::shared_ptr<platform::MovieClip>& clip() const { return _clip; }

    // New frames; the out frame shows at once.
    void setFrames(int rolloverFrame, int rolloutFrame);
    // Sets the clip's touchable flag and listens to its touches only while enabled; a second
    // setInteraction(true) adds no second listener.
    void setInteraction(bool enable);
    bool isInteractive() const { return _touchListener != 0; }

    // setInteraction(false), then forgets the clip and the name.
    void destroy() override;

private:
    void onTouch(const platform::TouchEvent& event);
    void showFrame(int frame);

    std::shared_ptr<platform::MovieClip> _clip;
    std::string _name;
    int _rolloverFrame = DEFAULT_ROLLOVER_FRAME;
    int _rolloutFrame = DEFAULT_ROLLOUT_FRAME;
    platform::ListenerId _touchListener = 0;
};

}  // namespace quintavo
