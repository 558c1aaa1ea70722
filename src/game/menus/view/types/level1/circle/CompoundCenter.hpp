#pragma once

#include <memory>
#include <string>

#include "core/model/resolutionmatcher/IResolutionMatcher.hpp"
#include "game/menus/view/types/level1/animations/IAnimationEnterOnWheel.hpp"
#include "game/menus/view/types/level1/circle/CompoundData.hpp"
#include "game/menus/view/types/level1/circle/ICompoundCenter.hpp"
#include "game/menus/view/types/level1/graph/IGraphManager.hpp"
#include "game/menus/view/types/level1/physics/PhysicsObjectBase.hpp"
#include "game/menus/view/types/level1/missile/IMissileViewFactory.hpp"
#include "loggers/ILogger.hpp"
#include "platform/animation/AnimationClock.hpp"
#include "platform/animation/PropertyTarget.hpp"

namespace quintavo {

// One wave's cluster: a compound of marble bodies turned about a kinematic centre. A hit spins it
// the way the shot pushes it, snaps the shot onto the nearest free site of the turned lattice,
// asks the match graph what goes, and keeps the colour set and the rainbow gate up to date.
class CompoundCenter final : public PhysicsObjectBase, public ICompoundCenter {
public:
    static constexpr int32_t MIN_MISSILES_FOR_CHAIN = 3;
    static constexpr double FIRST_SEARCH_FACTOR = 2.5;  // of r
    static constexpr double SEARCH_GROWTH = 1.25;
    static constexpr int32_t MAX_SEARCHES = 4;
    static constexpr double DEGREES_PER_SECOND = 100;
    static constexpr double SPIN_FACTOR = 300;
    static constexpr double INITIAL_DELAY = 0.05;
    inline static const std::string ROTATION_TRANSITION = "easeOut";

    // scaleXY comes from the resolution matcher, the marble radius r from the marble pool.
    CompoundCenter(std::shared_ptr<IGraphManager> graphManager, std::shared_ptr<IResolutionMatcher> resolutionMatcher,
                   std::shared_ptr<IMissileViewFactory> missileViewFactory,
                   std::shared_ptr<IAnimationEnterOnWheel> animationEnterOnWheel);

    void init(const std::vector<platform::Point>& points, const MissileList& missiles) override;
    double makeMissilesEnterAnim() override;
    void initialRotate() override;
    void stopRotation() override;
    const ICompoundData& onMissileHit(const MissilePtr& movingMissile, const MissilePtr& hittedMissile,
                                      bool isMistake = false) override;
    void removeMissilesFromPhysics(const MissileList& toRemove) override;
    platform::PhysicsCompound& compound() override { return *_compound; }
    bool isEmpty() const override { return _missiles.size() <= 1; }
    const MissileList& missiles() const override { return _missiles; }
    void advanceTime(double time) override { _clock.advanceTime(time); }
    // Purges the clock, takes the compound out of its world and drops the references.
    void destroy() override;

    // Turns the cluster by an angle over |angle| / 100 s, easing out; a positive angle turns it
    // clockwise on the screen. A turn in progress is dropped.
    void rotateBy(double angleInDegrees, double delay = 0);

    // The value the turn drives, in degrees.
    double rotationProgress = 0;
    double totalRotationInRadians() const { return _totalRotationInRadians; }
    platform::Point centerPos() const { return _centerPos; }

private:
    static void addBodyToPhysicsCompound(platform::PhysicsCompound& compound, platform::PhysicsBody& body);
    void spin(const MissilePtr& movingMissile);
    void findBestSpotAndSetPosition(const MissilePtr& movingMissile);
    void onRotationStep();
    void remakeColourSet();

    std::shared_ptr<IGraphManager> _graphManager;
    std::shared_ptr<IResolutionMatcher> _resolutionMatcher;
    std::shared_ptr<IMissileViewFactory> _missileViewFactory;
    std::shared_ptr<IAnimationEnterOnWheel> _animationEnterOnWheel;
    double _missileRadius = 0;  // r, fixed by init
    std::shared_ptr<ILogger> _logger;
    std::unique_ptr<platform::PhysicsCompound> _compound;
    MissileList _missiles;
    MissilePtr _centerMissile;
    platform::Point _centerPos;
    double _minDistToCheckNearMissiles = 0;
    double _lastRotationProgress = 0;
    double _totalRotationInRadians = 0;
    platform::AnimationClock _clock;
    // The turn's tween target, rotationProgress; the one turning tween is reused for every turn.
    std::shared_ptr<platform::PropertyTarget> _rotation = std::make_shared<platform::PropertyTarget>();
    std::shared_ptr<platform::Tween> _rotationTween;
    CompoundData _data;
};

}  // namespace quintavo
