/*
 * Takes the type's event from the pool and overwrites its name, so a kept reference shows the
 * latest call's name.
 */
#include "game/menus/events/MenuEvent.hpp"

#include "core/events/EventPool.hpp"

namespace quintavo {

MenuEvent& MenuEvent::createEventWith(std::string_view type, std::string name) {
    auto& event = EventPool<MenuEvent>::instanceFor(
        type, [](const std::string& key) { return std::make_unique<MenuEvent>(Enforcer{}, key); });
    event.setName(std::move(name));
    return event;
}

}  // namespace quintavo
