/*
 * Fetches the type's event from the pool and sets its name each time, replacing one left by an
 * earlier use.
 */
#include "game/levels/events/LevelEvent.hpp"

#include "core/events/EventPool.hpp"

namespace quintavo {

LevelEvent& LevelEvent::createEventWith(std::string_view type, std::string name) {
    auto& event = EventPool<LevelEvent>::instanceFor(
        type, [](const std::string& key) { return std::make_unique<LevelEvent>(Enforcer{}, key); });
    event.setName(std::move(name));
    return event;
}

}  // namespace quintavo
