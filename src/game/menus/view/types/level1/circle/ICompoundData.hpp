#pragma once

#include <cstdint>
#include <optional>

#include "game/menus/view/types/level1/missile/IMissileView.hpp"

namespace quintavo {

// The outcome of one hit on the cluster; valid until the next hit.
class ICompoundData {
public:
    virtual ~ICompoundData() = default;

    // The shot's type as it arrived (a plus marble's before it turned normal); -1 after a reset.
    virtual int32_t missileInitialType() const = 0;
    // The removed group, or none when the hit removed nothing. A power-up's may be empty.
    virtual const std::optional<MissileList>& chainedMissiles() const = 0;
    // The marbles cut off from the centre by the removal, or none when nothing was removed.
    virtual const std::optional<MissileList>& garbagedMissiles() const = 0;
};

}  // namespace quintavo
