#pragma once

#include <string>

#include "helpers/NumberText.hpp"

namespace quintavo {

// A design layout as a point: x is its width (always 320) and y its height, in design units.
struct LayoutPoint {
    double x = 0;
    double y = 0;

    std::string toString() const { return "(x=" + numberToText(x) + ", y=" + numberToText(y) + ")"; }
};

// The design layout that best fits the screen and the scales from it to the screen; fixed for the
// run once made.
class IResolutionMatcher {
public:
    virtual ~IResolutionMatcher() = default;
    virtual LayoutPoint bestResolutionPt() const = 0;
    // Screen width / 320.
    virtual double scaleX() const = 0;
    // Screen height / the chosen layout's height.
    virtual double scaleY() const = 0;
    // The larger of scaleX and scaleY.
    virtual double scaleXY() const = 0;
};

}  // namespace quintavo
