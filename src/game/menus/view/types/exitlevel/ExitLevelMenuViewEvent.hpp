#pragma once

#include "game/menus/events/NamedViewEvent.hpp"

namespace quintavo {

// The exit window has played its outro after a button tap; the name is that button's path.
class ExitLevelMenuViewEvent final : public NamedViewEvent<ExitLevelMenuViewEvent> {
public:
    // What construction without createEventWith would be refused with; the private constructor
    // makes the compiler refuse it instead.
    static constexpr const char* CONSTRUCTION_REFUSED = "Use ExitLevelMenuViewEvent.createEventWith for instanciating!!!!";
    static constexpr const char* CLICK_BTN = "ExitLevelMenuViewEvent_CLICK_BTN";

private:
    friend class NamedViewEvent<ExitLevelMenuViewEvent>;
    using NamedViewEvent<ExitLevelMenuViewEvent>::NamedViewEvent;
};

}  // namespace quintavo
