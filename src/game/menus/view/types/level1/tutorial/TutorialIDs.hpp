#pragma once

namespace quintavo {

// The ids of the tutorial's steps.
class TutorialIDs final {
public:
    TutorialIDs();  // refuses: constants only

    static constexpr const char* START = "start";
    static constexpr const char* POWER_BOMB = "powerBomb";
    static constexpr const char* MISSILE_SWITCH = "missileSwitch";
};

}  // namespace quintavo
