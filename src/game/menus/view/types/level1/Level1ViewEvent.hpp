#pragma once

#include <string>
#include <string_view>

#include "core/events/PooledEvent.hpp"

namespace quintavo {

// What the game screen's view tells its mediator: a HUD button was tapped (by its path), the game
// is over, or the wave could not be set up.
class Level1ViewEvent final : public PooledEvent {
    class Enforcer {
        friend class Level1ViewEvent;
        Enforcer() = default;
    };

public:
    // What construction without createEventWith would be refused with; the private Enforcer makes
    // the compiler refuse it instead.
    static constexpr const char* CONSTRUCTION_REFUSED = "Use Level1ViewEvent.createEventWith for instanciating!!!!";

    static constexpr const char* CLICK_BTN = "Level1ViewEvent_CLICK_BTN";
    static constexpr const char* SHOW_GAMEOVER_MENU = "Level1ViewEvent_SHOW_GAMEOVER_MENU";
    static constexpr const char* FORCE_EXIT = "Level1ViewEvent_FORCE_EXIT";

    // The pooled event of the type with its name overwritten.
    static Level1ViewEvent& createEventWith(std::string_view type, std::string name = "");

    Level1ViewEvent(Enforcer, std::string type) : PooledEvent(std::move(type)) {}

    const std::string& name() const { return _name; }

private:
    std::string _name;
};

}  // namespace quintavo
