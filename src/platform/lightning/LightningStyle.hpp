#pragma once

namespace quintavo::platform {

// How a lightning bolt looks at scale 1; lengths are pixels, and every length grows with the
// bolt's scale. The defaults are the quick, thin, jagged spark of a discharge.
struct LightningStyle {
    // Width of the bright core where the bolt starts; it narrows towards its end.
    double thickness = 1.5;
    // Width of the faint glow around the core, as a multiple of the core's.
    double glowWidth = 2.7;
    double glowAlpha = 0.3;
    // How far the line strays to either side of the straight way.
    double jaggedness = 8;
    // Length of one straight piece of the line.
    double segmentLength = 8;
    // Side arms, each a thinner bolt from a point of the main line.
    int branches = 2;
    // The line strays at most about this fraction of its length, so short bolts stay readable.
    double maxStrayOfLength = 0.12;

    static constexpr LightningStyle discharge() { return {}; }
};

}  // namespace quintavo::platform
