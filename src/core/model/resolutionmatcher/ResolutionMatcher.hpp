#pragma once

#include <array>
#include <memory>

#include "core/model/resolutionmatcher/IResolutionMatcher.hpp"
#include "interfaces/IDestroyable.hpp"
#include "loggers/ILogger.hpp"

namespace quintavo {

class ResolutionMatcher final : public IResolutionMatcher, public IDestroyable {
public:
    static constexpr double DESIGN_WIDTH = 320;
    // The heights of the design layouts, in the order ties are settled: the earlier one wins.
    static constexpr std::array<double, 6> DESIGN_HEIGHTS{427, 480, 512, 534, 547, 570};

    // screenWidth is the screen's shorter side and screenHeight its longer one, in pixels.
    ResolutionMatcher(double screenWidth, double screenHeight);

    LayoutPoint bestResolutionPt() const override { return _bestResolutionPt; }
    double scaleX() const override { return _scaleX; }
    double scaleY() const override { return _scaleY; }
    double scaleXY() const override { return _scaleXY; }

    void destroy() override;

private:
    LayoutPoint _bestResolutionPt;
    double _scaleX;
    double _scaleY;
    double _scaleXY;
    std::shared_ptr<ILogger> _logger;
};

}  // namespace quintavo
