#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/events/Event.hpp"
#include "platform/events/ListenerId.hpp"
#include "platform/events/ListenerList.hpp"

namespace quintavo::platform {

// Listeners by event type. A bubbling event goes to the target, then up the chain that
// bubbleParent gives (display objects: their parents), until a listener stops it.
class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
public:
    using Listener = std::function<void(Event& event)>;

    EventDispatcher() = default;
    virtual ~EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    ListenerId addEventListener(std::string_view type, Listener listener);
    bool removeEventListener(ListenerId id);
    // Removes the listeners of one type, or of every type when `type` is empty.
    void removeEventListeners(std::string_view type = {});
    bool hasEventListener(std::string_view type) const;

    void dispatchEvent(Event& event);
    void dispatchEventWith(std::string_view type, bool bubbles = false);

protected:
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

private:
    struct TypedListener {
        std::string type;
        Listener fn;
    };

    // Returns whether the event may go on to the next object.
    bool invokeListeners(Event& event);

    ListenerList<TypedListener> _listeners;
};

}  // namespace quintavo::platform
