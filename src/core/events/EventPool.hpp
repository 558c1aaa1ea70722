#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/events/EventTypeMap.hpp"

namespace quintavo {

// The pool of one pooled event class: one instance per type string, made on the first request and
// kept for the life of the app, never replaced.
template <class Event>
class EventPool final {
public:
    EventPool() = delete;

    // make(type) builds the instance the first time the type is asked for.
    template <class Make>
    static Event& instanceFor(std::string_view type, Make&& make) {
        auto& pool = table();
        auto found = pool.find(type);
        if (found == pool.end()) {
            std::string key(type);
            std::unique_ptr<Event> made = make(key);
            found = pool.emplace(std::move(key), std::move(made)).first;
        }
        return *found->second;
    }

private:
    static EventTypeMap<std::unique_ptr<Event>>& table() {
        static EventTypeMap<std::unique_ptr<Event>> pool;
        return pool;
    }
};

}  // namespace quintavo
