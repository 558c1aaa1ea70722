#pragma once

#include "game/menus/events/NamedViewEvent.hpp"

namespace quintavo {

// A button of the main menu was tapped; the name says which.
class MainMenuViewEvent final : public NamedViewEvent<MainMenuViewEvent> {
public:
    // What construction without createEventWith would be refused with; the private constructor
    // makes the compiler refuse it instead.
    static constexpr const char* CONSTRUCTION_REFUSED = "Use MainMenuViewEvent.createEventWith for instanciating!!!!";
    static constexpr const char* CLICK_BTN = "MainMenuViewEvent__clickBtn";

private:
    friend class NamedViewEvent<MainMenuViewEvent>;
    using NamedViewEvent<MainMenuViewEvent>::NamedViewEvent;
};

}  // namespace quintavo
