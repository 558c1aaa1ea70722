#pragma once

#include <cstdint>
#include <vector>

#include "platform/geom/Point.hpp"

namespace quintavo {

// The hexagonal lattice of a cluster: sites 2r apart around a centre, ring by ring (ring n holds
// 6n sites). Angles run from the screen's x axis towards its y axis, which points down.
class CirclePacker final {
public:
    CirclePacker();  // refuses: static functions only

    static constexpr int32_t NUM_ROUND_LOCATIONS_PER_CIRCLE = 6;
    static constexpr double ALPHA = 3.14159265358979323846 / 3;
    static constexpr double DUPLICATE_TOLERANCE_FACTOR = 0.1;  // of r

    // The centre first, then ring 1 (right, lower right, lower left, left, upper left, upper right),
    // then each further ring outwards. Fewer than 2 rings give the 7 points of ring 1.
    static std::vector<platform::Point> pack(platform::Point centerPt, int32_t numLines, double missileRadius);
    // Six points at `radius` from missilePos, point k at rotationInRadians + k x 60 degrees.
    static std::vector<platform::Point> getRoundLocations(double rotationInRadians, double radius,
                                                          platform::Point missilePos);
    // 1 + 3n(n + 1): the points of n rings with the centre.
    static int32_t expectedCount(int32_t numLines);
};

}  // namespace quintavo
