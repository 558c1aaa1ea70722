#pragma once

#include "game/menus/events/NamedViewEvent.hpp"

namespace quintavo {

// A button or a social row of the achievements screen was tapped, or the screen closes; the name says which.
class AchievementsMenuViewEvent final : public NamedViewEvent<AchievementsMenuViewEvent> {
public:
    // What construction without createEventWith would be refused with; the private constructor
    // makes the compiler refuse it instead.
    static constexpr const char* CONSTRUCTION_REFUSED = "Use AchievementsMenuViewEvent.createEventWith for instanciating!!!!";
    static constexpr const char* CLICK_BTN = "AchievementsMenuViewEvent_CLICK_BTN";

private:
    friend class NamedViewEvent<AchievementsMenuViewEvent>;
    using NamedViewEvent<AchievementsMenuViewEvent>::NamedViewEvent;
};

}  // namespace quintavo
