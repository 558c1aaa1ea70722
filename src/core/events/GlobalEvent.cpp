/*
 * Finds the shared GlobalEvent for a type string in the pool, building it on the first request.
 */
#include "core/events/GlobalEvent.hpp"

#include "core/events/EventPool.hpp"

namespace quintavo {

GlobalEvent& GlobalEvent::createEventWith(std::string_view type) {
    return EventPool<GlobalEvent>::instanceFor(
        type, [](const std::string& key) { return std::make_unique<GlobalEvent>(Enforcer{}, key); });
}

}  // namespace quintavo
