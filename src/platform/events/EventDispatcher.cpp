#include "platform/events/EventDispatcher.hpp"

namespace quintavo::platform {

ListenerId EventDispatcher::addEventListener(std::string_view type, Listener listener) {
    return _listeners.add({std::string(type), std::move(listener)});
}

bool EventDispatcher::removeEventListener(ListenerId id) { return _listeners.remove(id); }

void EventDispatcher::removeEventListeners(std::string_view type) {
    _listeners.removeIf([type](const TypedListener& l) { return type.empty() || l.type == type; });
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return _listeners.any([type](const TypedListener& l) { return l.type == type; });
}

void EventDispatcher::dispatchEventWith(std::string_view type, bool bubbles) {
    Event event(type, bubbles);
    dispatchEvent(event);
}

void EventDispatcher::dispatchEvent(Event& event) {
    event._target = this;
    event._stopsPropagation = false;
    event._stopsImmediatePropagation = false;
    // Each object on the way is kept alive while its listeners run, so a listener may drop the
    // last reference to it. Objects not held by a shared_ptr are simply not kept.
    std::shared_ptr<EventDispatcher> keepAlive = weak_from_this().lock();
    EventDispatcher* current = this;
    while (current != nullptr) {
        if (!current->invokeListeners(event) || !event._bubbles) break;
        current = current->bubbleParent();
        keepAlive = current != nullptr ? current->weak_from_this().lock() : nullptr;
    }
    event._currentTarget = nullptr;
}

bool EventDispatcher::invokeListeners(Event& event) {
    event._currentTarget = this;
    _listeners.forEach([&event](TypedListener& l) {
        if (!event._stopsImmediatePropagation && l.type == event.type()) l.fn(event);
    });
    return !event._stopsPropagation;
}

}  // namespace quintavo::platform
