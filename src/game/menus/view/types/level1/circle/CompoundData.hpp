/*
 * Stores the result of one hit in a single object that is cleared and refilled for the next.
 */
#pragma once

#include "game/menus/view/types/level1/circle/ICompoundData.hpp"

namespace quintavo {

class CompoundData final : public ICompoundData {
public:
    // Empties the optionals instead of storing empty lists, so "nothing removed" stays distinct
    // from a power-up that removed an empty group.
    void reset() {
        _missileInitialType = -1;
        _chainedMissiles.reset();
        _garbagedMissiles.reset();
    }

    int32_t missileInitialType() const override { return _missileInitialType; }
    const std::optional<MissileList>& chainedMissiles() const override { return _chainedMissiles; }
    const std::optional<MissileList>& garbagedMissiles() const override { return _garbagedMissiles; }

    void setMissileInitialType(int32_t type) { _missileInitialType = type; }
    // Sets both lists at once, so they are either both present or both absent.
    void setRemoved(MissileList chained, MissileList garbaged) {
        _chainedMissiles = std::move(chained);
        _garbagedMissiles = std::move(garbaged);
    }

private:
    int32_t _missileInitialType = -1;
    std::optional<MissileList> _chainedMissiles;
    std::optional<MissileList> _garbagedMissiles;
};

}  // namespace quintavo
