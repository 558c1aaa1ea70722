#pragma once

#include "game/menus/events/NamedViewEvent.hpp"

namespace quintavo {

// A button of the game-over screen was tapped; the name says which.
class GameOverMenuViewEvent final : public NamedViewEvent<GameOverMenuViewEvent> {
public:
    // What construction without createEventWith would be refused with; the private constructor
    // makes the compiler refuse it instead.
    static constexpr const char* CONSTRUCTION_REFUSED = "Use GameOverMenuViewEvent.createEventWith for instanciating!!!!";
    static constexpr const char* CLICK_BTN = "GameOverMenuViewEvent_CLICK_BTN";

private:
    friend class NamedViewEvent<GameOverMenuViewEvent>;
    using NamedViewEvent<GameOverMenuViewEvent>::NamedViewEvent;
};

}  // namespace quintavo
