#pragma once

#include "game/menus/events/NamedViewEvent.hpp"

namespace quintavo {

// The about screen has played its outro after a tap; the name is AboutMenuView::BG.
class AboutMenuViewEvent final : public NamedViewEvent<AboutMenuViewEvent> {
public:
    // What construction without createEventWith would be refused with; the private constructor
    // makes the compiler refuse it instead.
    static constexpr const char* CONSTRUCTION_REFUSED = "Use AboutMenuViewEvent.createEventWith for instanciating!!!!";
    static constexpr const char* CLICK = "AboutMenuViewEvent_CLICK";

private:
    friend class NamedViewEvent<AboutMenuViewEvent>;
    using NamedViewEvent<AboutMenuViewEvent>::NamedViewEvent;
};

}  // namespace quintavo
