#pragma once

#include <memory>
#include <vector>

#include "game/extra/misc/clouds/ICloudsMover.hpp"

namespace quintavo {

class ILogger;
namespace platform {
class AnimationClock;
class DisplayObject;
class PropertyTarget;
}  // namespace platform

// Drifts a screen's clouds (see ICloudsMover). Each advance moves every cloud by its movement times
// the shared direction times `acceleration`, whatever the time passed: the clouds move per rendered
// frame. `acceleration` rises from 0.25 to 1 over the mover's first 3 s ("easeOut").
class CloudsMover final : public ICloudsMover {
public:
    static constexpr double START_ACCELERATION = 0.25;
    static constexpr double ACCELERATION_TIME = 3;

    CloudsMover();
    ~CloudsMover() override;

    void initialize(platform::DisplayObjectContainer& holder, const pugi::xml_node& cloudsMover,
                    double containerWidth) override;
    void advanceTime(double time) override;
    // Drops the clouds and the logger and empties the clock; the shared state stays.
    void destroy() override;

    double acceleration = START_ACCELERATION;

    // Shared by every mover of the run: +1 or -1 (0 until the first mover is initialised), and the
    // clouds' x by index.
    static int sharedDirection();
    static const std::vector<double>& sharedPositions();
    // Forgets the shared state, as at the start of a run (for a new app in the same process).
    static void resetSharedState();

    size_t numClouds() const { return _clouds.size(); }

private:
    std::vector<std::shared_ptr<platform::DisplayObject>> _clouds;
    std::vector<double> _movements;
    double _leftMargin = 0;
    double _rightMargin = 0;
    std::shared_ptr<platform::AnimationClock> _clock;
    std::shared_ptr<platform::PropertyTarget> _accelerationTarget;
    std::shared_ptr<ILogger> _logger;
};

}  // namespace quintavo
