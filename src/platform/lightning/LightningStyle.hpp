#pragma once

namespace quintavo::platform {

// How a lightning bolt looks at scale 1; lengths are pixels, and every length grows with the
// bolt's scale.
struct LightningStyle {
    // Width of the bright core where the bolt starts; it narrows towards its end.
    double thickness = 2;
    // Width of the faint glow around the core, as a multiple of the core's.
    double glowWidth = 3;
    double glowAlpha = 0.35;
    // How far the line strays to either side of the straight way.
    double jaggedness = 8;
    // Length of one straight piece of the line.
    double segmentLength = 14;
    // Side arms, each a thinner bolt from a point of the main line.
    int branches = 2;

    // The quick, thin, very jagged spark of a discharge.
    static constexpr LightningStyle discharge() { return {2, 3, 0.35, 8, 14, 2}; }
};

}  // namespace quintavo::platform
