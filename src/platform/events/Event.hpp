#pragma once

#include <string_view>

namespace quintavo::platform {

class EventDispatcher;

// A notice sent through an EventDispatcher. An event lives only for its dispatch: its type is a
// view of text that the sender keeps alive, and listeners must not keep the event.
class Event {
public:
    static constexpr std::string_view ADDED = "added";
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view REMOVED = "removed";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view TRIGGERED = "triggered";

    explicit Event(std::string_view type, bool bubbles = false) : _type(type), _bubbles(bubbles) {}
    virtual ~Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    std::string_view type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    // The object the event was sent to, and the one whose listeners run now.
    EventDispatcher* target() const { return _target; }
    EventDispatcher* currentTarget() const { return _currentTarget; }

    // No further object receives the event; the current object's other listeners still run.
    void stopPropagation() { _stopsPropagation = true; }
    // Not even the current object's remaining listeners run.
    void stopImmediatePropagation() {
        _stopsPropagation = true;
        _stopsImmediatePropagation = true;
    }

private:
    friend class EventDispatcher;

    std::string_view _type;
    bool _bubbles;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
    bool _stopsPropagation = false;
    bool _stopsImmediatePropagation = false;
};

}  // namespace quintavo::platform
