#pragma once

#include "platform/physics/PhysicsTypes.hpp"

namespace quintavo {

// The two materials of the marbles: every marble as handed out, and a marble released from the
// cluster.
class MissileMaterials final {
public:
    MissileMaterials();  // refuses: static members only

    static constexpr double DEFAULT_DENSITY = 0.001;
    static constexpr double HEAVY_DENSITY = 1.551;

    // Elasticity 1, no friction of any kind.
    static inline platform::PhysicsMaterial DEFAULT_MATERIAL{1, 0, 0, DEFAULT_DENSITY, 0};
    static inline platform::PhysicsMaterial HEAVY_MATERIAL{1, 0, 0, HEAVY_DENSITY, 0};

    // Sets the densities back to their defaults; the scale plays no part.
    static void init(double appScaleXY);
};

}  // namespace quintavo
