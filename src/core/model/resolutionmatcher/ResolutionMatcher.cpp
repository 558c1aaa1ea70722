#include "core/model/resolutionmatcher/ResolutionMatcher.hpp"

#include <algorithm>

#include "helpers/NumberText.hpp"
#include "loggers/LoggerFactory.hpp"

namespace quintavo {

namespace {

// How far a layout's height lies from the screen's height in design units, as a ratio. The order
// of operations is fixed: midway cases are settled by the last bit of these distances.
double distance(double layoutHeight, double screenHeightInDesignUnits) {
    const double ratio = layoutHeight / screenHeightInDesignUnits;
    return ratio < 1 ? 1 - ratio : ratio - 1;
}

}  // namespace

ResolutionMatcher::ResolutionMatcher(double screenWidth, double screenHeight)
    : _logger(LoggerFactory::getLoggerOfClassFromInstance(*this)) {
    const double pixelsPerDesignUnit = screenWidth / DESIGN_WIDTH;
    const double heightInDesignUnits = screenHeight / pixelsPerDesignUnit;
    double best = DESIGN_HEIGHTS[0];
    double bestDistance = distance(best, heightInDesignUnits);
    for (size_t i = 1; i < DESIGN_HEIGHTS.size(); ++i) {
        const double d = distance(DESIGN_HEIGHTS[i], heightInDesignUnits);
        if (d < bestDistance) {
            best = DESIGN_HEIGHTS[i];
            bestDistance = d;
        }
    }
    _bestResolutionPt = {DESIGN_WIDTH, best};
    _scaleX = screenWidth / DESIGN_WIDTH;
    _scaleY = screenHeight / best;
    _scaleXY = std::max(_scaleX, _scaleY);
    _logger->debug("_bestResolutionPt = " + _bestResolutionPt.toString() + ", scaleX = " + numberToText(_scaleX) +
                   ", scaleY = " + numberToText(_scaleY) + ", scaleXY = " + numberToText(_scaleXY));
}

void ResolutionMatcher::destroy() { _logger.reset(); }

}  // namespace quintavo
