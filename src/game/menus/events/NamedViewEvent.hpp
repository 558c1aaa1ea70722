#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/events/EventPool.hpp"
#include "platform/events/Event.hpp"

namespace quintavo {

namespace detail {

// Holds the event's type text; a base placed before platform::Event, so that the event's view of
// its type refers to text that lives as long as the event.
struct ViewEventType {
    explicit ViewEventType(std::string_view type) : text(type) {}
    std::string text;
};

}  // namespace detail

// The pooled events that a screen view sends to its mediator: one instance per type string, made
// on first use and handed out again with its `name` overwritten; they do not bubble. A class
// derives as `class X final : public NamedViewEvent<X>` with a private constructor that befriends
// this base, so nothing but createEventWith can make one.
template <class Derived>
class NamedViewEvent : private detail::ViewEventType, public platform::Event {
public:
    static Derived& createEventWith(std::string_view type, std::string name = "") {
        Derived& event = EventPool<Derived>::instanceFor(
            type, [](const std::string& key) { return std::unique_ptr<Derived>(new Derived(key)); });
        event._name = std::move(name);
        return event;
    }

    const std::string& name() const { return _name; }

protected:
    explicit NamedViewEvent(std::string_view type) : detail::ViewEventType(type), platform::Event(text, false) {}

private:
    std::string _name;
};

}  // namespace quintavo
