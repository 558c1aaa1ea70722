/*
 * Fetches the pooled event of a type and overwrites its name, so a receiver must read it before
 * the next request for that type.
 */
#include "game/menus/view/types/level1/Level1ViewEvent.hpp"

#include "core/events/EventPool.hpp"

namespace quintavo {

Level1ViewEvent& Level1ViewEvent::createEventWith(std::string_view type, std::string name) {
    auto& event = EventPool<Level1ViewEvent>::instanceFor(
        type, [](const std::string& key) { return std::make_unique<Level1ViewEvent>(Enforcer{}, key); });
    event._name = std::move(name);
    return event;
}

}  // namespace quintavo
