/*
 * Maps the wave index to difficulty through step thresholds and capped linear formulas, with an
 * unfinished first tutorial overriding the index for rings and colours, and the separate tutorial
 * switch deciding how far off the next plus marble is.
 */
#include "game/menus/view/types/level1/round/RoundData.hpp"

#include <algorithm>

#include "errors/KelvornError.hpp"
#include "game/menus/view/types/level1/missile/MissileTypeCreator.hpp"
#include "helpers/MathHelpers.hpp"

namespace quintavo {

RoundData::RoundData() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

int32_t RoundData::GET_NUM_LINES(bool tutorialFirstIsDone, int32_t level) {
    if (!tutorialFirstIsDone) return 2;
    if (level < 2) return 1;
    if (level < 5) return 2;
    if (level < 8) return 3;
    return 4;
}

int32_t RoundData::GET_NUM_MAX_OF_TYPES(int32_t level, int32_t maxTypes, bool tutorialFirstIsDone) {
    if (!tutorialFirstIsDone) return 2;
    if (level < 5) return 2;
    if (level < 10) return 3;
    if (level < 12) return 4;
    if (level < 14) return 5;
    return maxTypes;
}

int32_t RoundData::GET_NUM_ROCKS(int32_t level, int32_t /*numMissilesUsed*/) {
    if (level < 9) return 0;
    // Index 9 gives 1 rock and each wave adds one, until index 18 reaches the cap of 10.
    return std::min(level - 8, 10);
}

int32_t RoundData::GET_NUM_MISSILES_FOR_POWERUP(int32_t level) {
    // The cast drops the half: index 3 gives 6.5, so 6; from index 10 it stays at 10.
    return static_cast<int32_t>(std::min(5 + level * 0.5, 10.0));
}

int32_t RoundData::GET_NUM_BEFORE_PLUS() {
    if (_tutorialMode) return NUM_BEFORE_PLUS_IN_TUTORIAL;
    return MathHelpers::randomInt(5, 10);
}

void RoundData::setTutorialMode(bool value) {
    // Stored before the reset, so a count drawn from here on already sees the new mode.
    _tutorialMode = value;
    if (!value) MissileTypeCreator::resetNumBeforePlus();
}

}  // namespace quintavo
