#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/menus/view/types/level1/round/IRound.hpp"
#include "game/menus/view/types/level1/missile/IMissileView.hpp"
#include "loggers/ILogger.hpp"
#include "platform/animation/AnimationClock.hpp"
#include "platform/events/ListenerId.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace quintavo {

class IAchievementUnlockedManager;
class IAnimationBomb;
class IAnimationRadius;
class IAnimationRainbow;
class IAppTracker;
class IBeacon;
class ICannonManager;
class ICompoundCenter;
class ICompoundData;
class IGraphManager;
class IInteractionManager;
class IMissileDyingAnimation;
class IMissileTailAnimation;
class IMissileViewFactory;
class IMistakesManager;
class IOutChecker;
class IResolutionMatcher;
class IScoreManager;
class ISoundManagerMenus;
class ITutorialLevel;

namespace platform {
class Injector;
class QuadBatch;
}  // namespace platform

// One wave: its physics world and walls, the cluster laid out and drawn, the entry, the cannon
// opened through the tutorial's gate, the physics stepped on every frame, the marbles that fell
// off the screen given back, every marble drawn through one batch, and between a shot and its
// landing the rules of the play: ricochets, deaths, matches, scores, power-up awards, mistakes and
// penalty marbles.
class Round final : public IRound, public std::enable_shared_from_this<Round> {
public:
    static constexpr int32_t VELOCITY_ITERATIONS = 5;
    static constexpr int32_t POSITION_ITERATIONS = 5;
    static constexpr double UPDATE_TIME_MAX = 1.0 / 24;
    static constexpr double GRAVITY = 450;
    // Design pixels per physics metre, times scaleXY.
    static constexpr double PIXELS_PER_METRE = 20;
    static constexpr double WALL_DIMENSION = 100;
    static constexpr double WALL_OFFSET = 1;
    // A penalty marble starts this many radii (plus one scaled pixel) in from its corner, and flies
    // at the centre with its distance times this per second.
    static constexpr double MISTAKE_CORNER_RADII = 1.05;
    static constexpr double MISTAKE_SPEED_FACTOR = 2.5;
    static constexpr double MISTAKE_FADE_IN = 0.1;
    static constexpr int32_t TYPE_DRAW_TRIES = 3;
    inline static const std::string TYPES_ERROR = "Unable to create correct missileTypes, returning to MainMenu";

    // The combinations needed for a power-up, set by each wave's set-up.
    static inline int32_t NUM_MISSILES_FOR_POWERUP = 0;
    // The combinations counted towards the next power-up; it runs on across the waves of a game.
    static int32_t currentNumMissilesForPowerup() { return _currentNumMissilesForPowerup; }
    // The start of a game: wave index -1, the marble drawing from its start, no combination counted.
    static void resetGame();

    // The drawing of the cluster's types (MissileTypeCreator::getNormalRandomBulk's form).
    using TypeDrawer = std::function<std::vector<int32_t>&(int32_t level, int32_t num, std::vector<int32_t>& vect,
                                                           bool firstTutorialDone)>;

    // What a wave works with. Left empty, `beacon` is the app's frame clock and `drawTypes` the
    // marble drawing's own; tests set them.
    struct Parts {
        std::shared_ptr<IBeacon> beacon;
        std::shared_ptr<IMissileViewFactory> missileViewFactory;
        std::shared_ptr<IGraphManager> graphManager;
        std::shared_ptr<ICompoundCenter> compoundCenter;  // the wave's own
        std::shared_ptr<ICannonManager> cannonManager;
        std::shared_ptr<IInteractionManager> interactionManager;
        std::shared_ptr<IScoreManager> scoreManager;
        std::shared_ptr<IMistakesManager> mistakesManager;
        std::shared_ptr<IOutChecker> outChecker;
        std::shared_ptr<IMissileTailAnimation> missileTailAnimation;
        std::shared_ptr<IMissileDyingAnimation> missileDyingAnimation;
        std::shared_ptr<IAnimationBomb> animationBomb;
        std::shared_ptr<IAnimationRadius> animationRadius;
        std::shared_ptr<IAnimationRainbow> animationRainbow;
        std::shared_ptr<ITutorialLevel> tutorial;
        std::shared_ptr<IAchievementUnlockedManager> achievementUnlockedManager;
        std::shared_ptr<ISoundManagerMenus> soundManager;
        std::shared_ptr<IResolutionMatcher> resolutionMatcher;
        std::shared_ptr<IAppTracker> appTracker;
        TypeDrawer drawTypes;
    };

    // Throws KelvornError ARGUMENT_INCOMPATIBLE naming a missing part.
    explicit Round(Parts parts);
    // Every part from the context's injector (a new cluster for this wave); the app's frame clock.
    explicit Round(platform::Injector& injector);
    ~Round() override;
    Round(const Round&) = delete;
    Round& operator=(const Round&) = delete;

    void init(std::shared_ptr<platform::DisplayObjectContainer> container, platform::Point centerPt,
              RoundCallback callback) override;
    void start() override;
    void sleep(bool stopTick) override;
    // Nothing before start. A wave already cleared or lost gets its tick back, never its input:
    // its owner put that to sleep for good.
    void wakeup(bool startTick) override;
    // Ends the wave for good; its marbles stay with the pool as they are.
    void destroy() override;

    // Read access for the owner and the tests.
    const MissileList& allMissiles() const { return _allMissiles; }
    const MissileList& garbagedMissiles() const { return _garbagedMissiles; }
    const MissileList& mistakeMissiles() const { return _mistakeMissiles; }
    const MissilePtr& currentMovingMissile() const { return _currentMovingMissile; }
    bool isMistake() const { return _isMistake; }
    bool updatesPhysics() const { return _updatePhysics; }
    bool isLost() const { return _outCheckerMissileHitMargins; }
    bool isCleared() const { return _cleared; }
    bool ticking() const { return _tickHandle != 0; }
    const platform::AnimationClock& clock() const { return _clock; }
    const platform::PhysicsWorld* world() const;
    const std::shared_ptr<platform::QuadBatch>& batch() const { return _batch; }
    platform::Point centerPt() const { return _centerPt; }
    const std::shared_ptr<ICompoundCenter>& compoundCenter() const { return _parts.compoundCenter; }

private:
    struct Physics;
    struct Listening {
        MissilePtr missile;
        platform::ListenerId wallHit;
        platform::ListenerId clusterHit;
    };

    // Set-up.
    void makeWorld();
    bool drawClusterTypes(int32_t count, std::vector<int32_t>& types) const;
    void placeMissile(const MissilePtr& missile, platform::Point at);
    void showCenterAndQueueOnly();
    void addToBatch(const MissilePtr& missile);

    // Flow.
    void onEntryDone();
    void onTutorialDone(bool swap = true);
    void tick(double time);
    void stepPhysics(double time);
    void recycleFallen();
    void rebuildBatch();
    void gameLost();

    // Shot, hits and penalty.
    void onShot();
    void enterWorld(const MissilePtr& missile, platform::Point at, platform::Point velocity);
    void listenTo(const MissilePtr& missile);
    void stopListening(const MissilePtr& missile);
    void onMissileEvent(const MissileEvent& event);
    void onWallHit(const MissilePtr& missile);
    void die(const MissilePtr& missile);
    void onClusterHit(const MissilePtr& missile, const MissilePtr& hitted);
    void onPenaltyLanded(const MissilePtr& missile);
    // The hit's power-up effect; whether it played a sound of its own.
    bool playPowerupEffect(int32_t landedType, const MissilePtr& missile, const MissileList& chain);
    void removeFromCluster(const MissileList& removal);
    void countCombination();
    void countMistake();
    void startPenalty(double mistakeAnimDuration);
    void reopenAfterPenalty();
    bool isPendingPenalty(const MissilePtr& missile) const;
    void moveToEnd(MissileList& list, const MissilePtr& missile);
    // Calls the owner back; false when the owner destroyed the wave during the call.
    bool callBack(const char* eventType);
    void requireParts() const;

    Parts _parts;
    std::shared_ptr<IBeacon> _beacon;
    std::shared_ptr<ILogger> _logger;
    std::shared_ptr<platform::DisplayObjectContainer> _container;
    RoundCallback _callback;
    platform::Point _centerPt;
    std::vector<platform::Point> _points;

    std::unique_ptr<Physics> _physics;
    // A world dropped during its own step goes only once the step has returned.
    std::unique_ptr<Physics> _retiredPhysics;
    bool _stepping = false;

    std::shared_ptr<platform::QuadBatch> _batch;
    platform::AnimationClock _clock;
    platform::ListenerId _tickHandle = 0;

    MissileList _allMissiles;
    MissilePtr _currentMovingMissile;
    MissileList _mistakeMissiles;
    MissileList _garbagedMissiles;
    std::vector<Listening> _listening;
    // The marbles that joined the cluster during the present step's contacts.
    MissileList _landedThisStep;
    std::optional<double> _outPositionY;
    double _missileRadius = 0;
    double _scaleXY = 1;

    bool _initialized = false;
    bool _failed = false;
    bool _started = false;
    bool _destroyed = false;
    bool _updatePhysics = false;
    bool _isMistake = false;
    bool _cleared = false;
    bool _outCheckerMissileHitMargins = false;
    const int32_t _numMissilesToAddOnMistake = 4;

    // Lets callbacks held by longer-lived parts (frame clock, cannon, tutorial, marbles) know that
    // the wave is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    static inline int32_t _currentNumMissilesForPowerup = 0;
};

}  // namespace quintavo
