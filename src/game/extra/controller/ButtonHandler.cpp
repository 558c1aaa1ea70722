/*
 * Maps the touch phases on a clip to one of two frames and to a triggered event. The listener id
 * doubles as the on/off state: 0 means that no touch listener is attached. The listener captures a
 * raw `this`, so both destroy and the destructor remove it before the handler lets go of a clip
 * that may live longer.
 */
#include "game/extra/controller/ButtonHandler.hpp"

#include "platform/display/MovieClip.hpp"
#include "platform/display/TouchEvent.hpp"

namespace quintavo {

ButtonHandler::ButtonHandler(std::shared_ptr<platform::MovieClip> clip) : _clip(std::move(clip)) {
    if (!_clip) return;
    _name = _clip->name();
    showFrame(_rolloutFrame);
    _clip->setUseHandCursor(true);
}

ButtonHandler::~ButtonHandler() { setInteraction(false); }

void ButtonHandler::setFrames(int rolloverFrame, int rolloutFrame) {
    _rolloverFrame = rolloverFrame;
    _rolloutFrame = rolloutFrame;
    showFrame(_rolloutFrame);
}

void ButtonHandler::setInteraction(bool enable) {
    if (!_clip) return;
    _clip->setTouchable(enable);
    if (enable && _touchListener == 0) {
        _touchListener = _clip->addEventListener(platform::TouchEvent::TOUCH, [this](platform::Event& event) {
            onTouch(static_cast<const platform::TouchEvent&>(event));
        });
    } else if (!enable && _touchListener != 0) {
        _clip->removeEventListener(_touchListener);
        _touchListener = 0;
    }
}

void ButtonHandler::onTouch(const platform::TouchEvent& event) {
    const platform::Touch* touch = event.getTouch(*_clip);
    // An event without a touch on the clip counts as the pointer having left it.
    if (!touch) {
        showFrame(_rolloutFrame);
        return;
    }
    switch (touch->phase) {
        case platform::PointerPhase::Hover:
        case platform::PointerPhase::Began:
            showFrame(_rolloverFrame);
            break;
        case platform::PointerPhase::Ended: {
            showFrame(_rolloutFrame);
            // Bounds and location are both in the clip's own coordinates, so its position and
            // scale on the screen do not affect the test.
            if (_clip->getBounds(_clip.get()).contains(touch->getLocation(*_clip))) {
                // A listener may drop the last hold on this handler: it lives until the dispatch ends.
                const auto self = weak_from_this().lock();
                // No member is used after the dispatch, because a listener may call destroy, which
                // empties _clip.
                dispatchEventWith(platform::Event::TRIGGERED);
            }
            break;
        }
        // Dragging keeps the frame last shown.
        case platform::PointerPhase::Moved:
            break;
    }
}

void ButtonHandler::showFrame(int frame) {
    // Frames out of range are ignored: on a clip with one frame, the default over frame 1 fails
    // the check and frame 0 stays.
    if (!_clip || frame < 0 || frame >= _clip->numFrames() || _clip->currentFrame() == frame) return;
    _clip->setCurrentFrame(frame);
}

void ButtonHandler::destroy() {
    setInteraction(false);
    _clip.reset();
    _name.clear();
}

}  // namespace quintavo
