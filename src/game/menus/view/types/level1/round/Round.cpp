/*
 * Runs one wave, from building the world and the cluster to reporting how it ended. init lays
 * everything out, start plays the entry, and onEntryDone opens play, at once or after the
 * tutorial. From then on tick drives the wave: it advances the clock, steps the physics, recycles
 * fallen marbles, redraws and looks for a loss. Contacts come back as marble events during the
 * step and are resolved as a shot or as a penalty marble. The flags for cleared, lost and
 * destroyed keep late callbacks from reopening a finished wave.
 */
#include "game/menus/view/types/level1/round/Round.hpp"

#include <algorithm>
#include <cmath>

#include "AppSettings.hpp"
#include "core/model/resolutionmatcher/IResolutionMatcher.hpp"
#include "core/service/tracking/IAppTracker.hpp"
#include "engine/gpu/utils/beacon/BeaconGPU.hpp"
#include "errors/KelvornError.hpp"
#include "game/menus/model/soundmanager/ISoundManagerMenus.hpp"
#include "game/menus/view/types/level1/achievementunlocked/IAchievementUnlockedManager.hpp"
#include "game/menus/view/types/level1/animations/IAnimationBomb.hpp"
#include "game/menus/view/types/level1/animations/IAnimationRadius.hpp"
#include "game/menus/view/types/level1/animations/IAnimationRainbow.hpp"
#include "game/menus/view/types/level1/animations/IMissileDyingAnimation.hpp"
#include "game/menus/view/types/level1/animations/IMissileTailAnimation.hpp"
#include "game/menus/view/types/level1/cannon/ICannonManager.hpp"
#include "game/menus/view/types/level1/circle/CirclePacker.hpp"
#include "game/menus/view/types/level1/circle/ICompoundCenter.hpp"
#include "game/menus/view/types/level1/graph/IGraphManager.hpp"
#include "game/menus/view/types/level1/interaction/IInteractionManager.hpp"
#include "game/menus/view/types/level1/missile/IMissileViewFactory.hpp"
#include "game/menus/view/types/level1/missile/MissileType.hpp"
#include "game/menus/view/types/level1/missile/MissileTypeCreator.hpp"
#include "game/menus/view/types/level1/missile/MissileViewEvent.hpp"
#include "game/menus/view/types/level1/mistakes/IMistakesManager.hpp"
#include "game/menus/view/types/level1/out/IOutChecker.hpp"
#include "game/menus/view/types/level1/physics/CollisionCategories.hpp"
#include "game/menus/view/types/level1/physics/CollisionCategoryName.hpp"
#include "game/menus/view/types/level1/physics/ContactListener.hpp"
#include "game/menus/view/types/level1/physics/WallNormal.hpp"
#include "game/menus/view/types/level1/physics/WallUp.hpp"
#include "game/menus/view/types/level1/round/RoundData.hpp"
#include "game/menus/view/types/level1/round/RoundEventType.hpp"
#include "game/menus/view/types/level1/score/IScoreManager.hpp"
#include "game/menus/view/types/level1/tutorial/ITutorialLevel.hpp"
#include "loggers/LoggerFactory.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/QuadBatch.hpp"
#include "platform/injector/Injector.hpp"

namespace quintavo {

using platform::Point;

// The wave's world with what lives in it besides the marbles.
struct Round::Physics {
    // Declared first so that it is destroyed last, after the listener and the walls that point to
    // it.
    std::unique_ptr<platform::PhysicsWorld> world;
    std::unique_ptr<ContactListener> contactListener;
    std::unique_ptr<WallNormal> wallNormal;
    std::unique_ptr<WallUp> wallUp;
};

// init raises the level before it reads it, so -1 makes the next wave level 0.
void Round::resetGame() {
    RoundData::level = -1;
    MissileTypeCreator::reset();
    _currentNumMissilesForPowerup = 0;
}

// Throws when a required part is null. Two parts may be left empty: drawTypes, which gets its
// default here, and the beacon, which init looks up.
Round::Round(Parts parts) : _parts(std::move(parts)), _logger(LoggerFactory::getLoggerOfClassFromInstance(*this)) {
    requireParts();
    if (!_parts.drawTypes) _parts.drawTypes = &MissileTypeCreator::getNormalRandomBulk;
}

// The values go in by position, in the order of the members of Parts. The leading null is the
// beacon and the trailing braces are drawTypes, both of which get their defaults later.
Round::Round(platform::Injector& injector)
    : Round(Parts{nullptr,
                  injector.get<IMissileViewFactory>(),
                  injector.get<IGraphManager>(),
                  injector.get<ICompoundCenter>(),
                  injector.get<ICannonManager>(),
                  injector.get<IInteractionManager>(),
                  injector.get<IScoreManager>(),
                  injector.get<IMistakesManager>(),
                  injector.get<IOutChecker>(),
                  injector.get<IMissileTailAnimation>(),
                  injector.get<IMissileDyingAnimation>(),
                  injector.get<IAnimationBomb>(),
                  injector.get<IAnimationRadius>(),
                  injector.get<IAnimationRainbow>(),
                  injector.get<ITutorialLevel>(),
                  injector.get<IAchievementUnlockedManager>(),
                  injector.get<ISoundManagerMenus>(),
                  injector.get<IResolutionMatcher>(),
                  injector.get<IAppTracker>(),
                  {}}) {}

// Cuts the ties that would call back into a dead object when destroy was not called. After destroy
// the handle is 0 and the list is empty, so nothing happens here.
Round::~Round() {
    if (_tickHandle != 0 && _beacon) _beacon->unregisterTick(_tickHandle);
    for (const Listening& listening : _listening) {
        listening.missile->removeEventListener(MissileViewEvent::HIT_NORMAL_OR_UP_WALL, listening.wallHit);
        listening.missile->removeEventListener(MissileViewEvent::HIT_OTHER_MISSILE, listening.clusterHit);
    }
}

// Throws at the first null part and names it in the message, for instance "Round: no
// graphManager".
void Round::requireParts() const {
    const std::pair<const void*, const char*> required[] = {
        {_parts.missileViewFactory.get(), "missileViewFactory"},
        {_parts.graphManager.get(), "graphManager"},
        {_parts.compoundCenter.get(), "compoundCenter"},
        {_parts.cannonManager.get(), "cannonManager"},
        {_parts.interactionManager.get(), "interactionManager"},
        {_parts.scoreManager.get(), "scoreManager"},
        {_parts.mistakesManager.get(), "mistakesManager"},
        {_parts.outChecker.get(), "outChecker"},
        {_parts.missileTailAnimation.get(), "missileTailAnimation"},
        {_parts.missileDyingAnimation.get(), "missileDyingAnimation"},
        {_parts.animationBomb.get(), "animationBomb"},
        {_parts.animationRadius.get(), "animationRadius"},
        {_parts.animationRainbow.get(), "animationRainbow"},
        {_parts.tutorial.get(), "tutorial"},
        {_parts.achievementUnlockedManager.get(), "achievementUnlockedManager"},
        {_parts.soundManager.get(), "soundManager"},
        {_parts.resolutionMatcher.get(), "resolutionMatcher"},
        {_parts.appTracker.get(), "appTracker"},
    };
    for (const auto& [part, name] : required) {
        if (part == nullptr) throw KelvornError(KelvornError::ARGUMENT_INCOMPATIBLE, std::string("Round: no ") + name);
    }
}

// Null before init and again once destroy has let go of the world.
const platform::PhysicsWorld* Round::world() const { return _physics ? _physics->world.get() : nullptr; }

// ---------------------------------------------------------------------------------------------
// Set-up

void Round::init(std::shared_ptr<platform::DisplayObjectContainer> container, Point centerPt, RoundCallback callback) {
    if (_initialized || _destroyed) {
        throw KelvornError(KelvornError::DEFAULT, "Round, init() called twice unmanaged!!!");
    }
    // Set before any work is done, so a set-up that fails cannot be tried again on the same wave.
    _initialized = true;
    _beacon = _parts.beacon ? _parts.beacon : BeaconGPU::getInstance();
    _callback = std::move(callback);
    _container = std::move(container);
    _centerPt = centerPt;
    _scaleXY = _parts.resolutionMatcher->scaleXY();
    _missileRadius = _parts.missileViewFactory->missileRadius();

    // Needs _scaleXY from above, since gravity, pixels per metre and the wall sizes are all
    // multiplied by it.
    makeWorld();
    _allMissiles.clear();
    _batch = platform::QuadBatch::create();
    _batch->setTouchable(false);

    // Has to come before the type creator, the layout and the powerup threshold, which all read
    // the new level.
    ++RoundData::level;
    const bool firstIsDone = _parts.tutorial->firstIsDone();
    MissileTypeCreator::initialize(RoundData::level, firstIsDone);
    _points = CirclePacker::pack(centerPt, RoundData::GET_NUM_LINES(firstIsDone, RoundData::level), _missileRadius);

    std::vector<int32_t> types;
    // The centre takes the first point and has a fixed type, so one type fewer than points is
    // drawn: 37 points need 36 types, and types[i - 1] goes to point i.
    if (!drawClusterTypes(static_cast<int32_t>(_points.size()) - 1, types)) {
        // Makes start refuse the wave. The ERROR handler may destroy the wave, so init returns
        // right after the call.
        _failed = true;
        _logger->error(TYPES_ERROR);
        callBack(RoundEventType::ERROR);
        return;
    }

    const MissilePtr center = _parts.missileViewFactory->getMissile(MissileType::CENTER);
    placeMissile(center, _points.front());
    _parts.graphManager->init(center, _missileRadius);
    for (size_t i = 1; i < _points.size(); ++i) {
        placeMissile(_parts.missileViewFactory->getMissile(types[i - 1]), _points[i]);
    }
    // Runs after the placing loop because it takes the points and the marbles together, both in
    // the same order with the centre at index 0.
    _parts.compoundCenter->init(_points, _allMissiles);
    _physics->world->add(_parts.compoundCenter->compound());

    _container->addChild(_batch);
    _parts.interactionManager->onRoundInit();
    _mistakeMissiles.clear();
    _parts.achievementUnlockedManager->onRoundStarted();
    _parts.cannonManager->setCanShoot(false);
    _parts.cannonManager->resetMissileColor();
    NUM_MISSILES_FOR_POWERUP = RoundData::GET_NUM_MISSILES_FOR_POWERUP(RoundData::level);
    showCenterAndQueueOnly();
}

void Round::makeWorld() {
    _physics = std::make_unique<Physics>();
    _physics->world = std::make_unique<platform::PhysicsWorld>(Point{0, GRAVITY * _scaleXY}, PIXELS_PER_METRE * _scaleXY);
    _physics->contactListener = std::make_unique<ContactListener>(*_physics->world);
    // The categories have to be registered before WallNormal is built, because its filter is taken
    // from CollisionCategories::GetAll().
    CollisionCategories::destroy();
    for (const std::string& name : CollisionCategoryName::getAll()) CollisionCategories::Add(name);

    const platform::PhysicsMaterial material{1, 0, 0, 0, 0};
    const double dimension = WALL_DIMENSION * _scaleXY;
    const double offset = WALL_OFFSET * _scaleXY;
    _physics->wallNormal = std::make_unique<WallNormal>(*_physics->world, material, dimension, offset);
    _physics->wallUp = std::make_unique<WallUp>(*_physics->world, material, dimension, offset,
                                                _parts.interactionManager->spacePositionY());
}

// Draws again until a draw yields exactly count types, at most TYPE_DRAW_TRIES times. If 36 are
// wanted and a draw gives 35, that draw is thrown away whole. On false, types still holds the last
// draw and must not be used.
bool Round::drawClusterTypes(int32_t count, std::vector<int32_t>& types) const {
    const bool firstIsDone = _parts.tutorial->firstIsDone();
    for (int32_t attempt = 0; attempt < TYPE_DRAW_TRIES; ++attempt) {
        types.clear();
        _parts.drawTypes(RoundData::level, count, types, firstIsDone);
        if (static_cast<int32_t>(types.size()) == count) return true;
    }
    return false;
}

// Called for the centre first and then in the order of _points, so _allMissiles.front() is the
// centre, which showCenterAndQueueOnly relies on.
void Round::placeMissile(const MissilePtr& missile, Point at) {
    // The cluster's compound takes the layout's bodies into the world, not each marble.
    missile->body().setPosition(at);
    missile->update();
    addToBatch(missile);
    _allMissiles.push_back(missile);
}

void Round::addToBatch(const MissilePtr& missile) {
    // An image the batch cannot draw stands for a marble of the rules only.
    if (const auto image = missile->view().displayObject()) _batch->addQuad(*image);
}

// Used before and at the start of the entry, while the front of _allMissiles is still the centre.
// The rest of the cluster appears when rebuildBatch next fills the batch.
void Round::showCenterAndQueueOnly() {
    _batch->reset();
    if (!_allMissiles.empty()) addToBatch(_allMissiles.front());
    for (const MissilePtr& missile : _parts.interactionManager->missiles()) addToBatch(missile);
}

// ---------------------------------------------------------------------------------------------
// Flow

void Round::start() {
    if (!_initialized || _failed || _destroyed || _started) {
        _logger->error("start() refused: the wave is not set up, failed to set up, has started or is destroyed");
        return;
    }
    // Must be set before wakeup, which returns at once for a wave that has not started.
    _started = true;
    _parts.appTracker->enterLevel(RoundData::level + 1);
    wakeup(true);

    _clock.add(_parts.missileTailAnimation);
    _clock.add(_parts.missileDyingAnimation);
    _clock.add(_parts.animationBomb);
    _clock.add(_parts.animationRadius);
    _clock.add(_parts.animationRainbow);
    _clock.add(_parts.scoreManager);
    _clock.add(_parts.mistakesManager);
    _clock.add(_parts.interactionManager);
    _clock.add(_parts.outChecker);
    _clock.add(_parts.tutorial);

    // The weak copy of _alive turns this callback into a no-op once destroy has reset _alive, even
    // if the cannon still holds it.
    _parts.cannonManager->setOnShotCallback([this, alive = std::weak_ptr<bool>(_alive)] {
        if (!alive.expired()) onShot();
    });
    _parts.cannonManager->setCanShoot(false);
    _clock.add(_parts.compoundCenter);

    const double entryTime = _parts.compoundCenter->makeMissilesEnterAnim();
    // While this is false, tick leaves out the physics step and rebuildBatch leaves out the
    // marbles' update, so the entry animation runs without either.
    _updatePhysics = false;
    showCenterAndQueueOnly();
    // wakeup(true) above woke the queue; it goes back to sleep until the entry is over.
    _parts.interactionManager->sleep();
    // Can capture plain this because destroy purges the clock, and the delayed call with it.
    _clock.delayCall([this] { onEntryDone(); }, entryTime);
}

// Turns physics on and opens play. When onRoundStart returns true the tutorial holds play back:
// the cannon stays shut and the queue starts with false, until onTutorialDone opens both.
void Round::onEntryDone() {
    _updatePhysics = true;
    _parts.compoundCenter->initialRotate();
    _parts.cannonManager->setCanShoot(false);
    const bool gated = _parts.tutorial->onRoundStart([this, alive = std::weak_ptr<bool>(_alive)] {
        if (!alive.expired()) onTutorialDone();
    });
    if (gated) {
        _parts.interactionManager->start(false);
    } else {
        _parts.cannonManager->setCanShoot(true);
        _parts.interactionManager->start();
    }
    _parts.soundManager->play({"newWave"});
}

void Round::onTutorialDone(bool swap) {
    // The tutorial may report after the wave has been won, lost or destroyed, and must not open
    // the cannon then.
    if (_destroyed || _cleared || _outCheckerMissileHitMargins) return;
    if (swap) _parts.interactionManager->forceSwapMissiles();
    _parts.cannonManager->setCanShoot(true);
    _parts.interactionManager->wakeup();
}

// Without stopTick only the input stops: the tick goes on, so marbles in flight keep moving. A
// handle of 0 means that no tick is registered.
void Round::sleep(bool stopTick) {
    _parts.cannonManager->sleep();
    _parts.interactionManager->sleep();
    if (stopTick && _tickHandle != 0) {
        _beacon->unregisterTick(_tickHandle);
        _tickHandle = 0;
    }
}

void Round::wakeup(bool startTick) {
    if (!_started || _destroyed) return;
    // After a win or a loss the input stays shut, yet the tick may still be resumed, for instance
    // to let cleared marbles fall out of the screen.
    if (!_cleared && !_outCheckerMissileHitMargins) {
        _parts.cannonManager->wakeup();
        _parts.interactionManager->wakeup();
    }
    if (startTick) {
        _tickHandle = _beacon->registerTick(
            [this, alive = std::weak_ptr<bool>(_alive)](double time) {
                if (!alive.expired()) tick(time);
            },
            true, _tickHandle);
    }
}

void Round::tick(double time) {
    // The owner may release the wave from inside a callback of this tick.
    const auto self = weak_from_this().lock();
    _clock.advanceTime(time);
    // Delayed calls and contacts can lead to destroy, which frees the batch and the world used
    // below. Hence a check after the clock and another after the step.
    if (_destroyed) return;
    if (_updatePhysics) {
        stepPhysics(time);
        if (_destroyed) return;
    }
    recycleFallen();
    rebuildBatch();
    // Comes last because the WRONG handler may destroy the wave, and nothing after it touches the
    // members.
    if (_parts.outChecker->missileHitMargins()) gameLost();
}

// Caps the step at UPDATE_TIME_MAX, so a long frame slows the play down instead of making one big
// jump: with a cap of 0.03 a frame of 0.2 moves the world by 0.03. The rest of the time is
// dropped, not caught up.
void Round::stepPhysics(double time) {
    _stepping = true;
    _landedThisStep.clear();
    _physics->world->step(std::min(time, UPDATE_TIME_MAX), VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    // While _stepping is true, destroy only parks the world in _retiredPhysics; it is freed on the
    // next line, once step has returned.
    _stepping = false;
    _retiredPhysics.reset();
}

// Gives cleared marbles back to the factory once they have fallen below the screen. The limit is
// worked out on first use: height 960 and radius 20 give 1000, so a marble at 1000 stays and one
// at 1001 goes.
void Round::recycleFallen() {
    if (_garbagedMissiles.empty()) return;
    if (!_outPositionY) _outPositionY = AppSettings::SCREEN_HEIGHT + 2 * _missileRadius;
    MissileList fallen;
    std::erase_if(_garbagedMissiles, [&](const MissilePtr& missile) {
        if (missile->view().position().y <= *_outPositionY) return false;
        fallen.push_back(missile);
        return true;
    });
    // A marble leaves both lists before it goes back, so that the wave no longer draws or updates
    // it when the factory hands it out again.
    for (const MissilePtr& missile : fallen) {
        std::erase(_allMissiles, missile);
        _parts.missileViewFactory->returnMissile(missile);
    }
}

// Refills the batch in list order and adds the queue last. Moving a marble to the end of
// _allMissiles therefore makes it follow the rest of the cluster here.
void Round::rebuildBatch() {
    _batch->reset();
    for (const MissilePtr& missile : _allMissiles) {
        if (_updatePhysics) missile->update();
        addToBatch(missile);
    }
    for (const MissilePtr& missile : _parts.interactionManager->missiles()) addToBatch(missile);
}

void Round::gameLost() {
    // tick calls this on each frame in which the out checker reports a hit, so the flag keeps the
    // loss from being reported twice.
    if (_outCheckerMissileHitMargins) return;
    _parts.cannonManager->setCanShoot(false);
    _parts.cannonManager->sleep();
    _parts.interactionManager->sleep();
    _parts.compoundCenter->stopRotation();
    _parts.outChecker->playWrongAnim();
    // Freezes the marbles where they are; nothing sets this back to true after a loss.
    _updatePhysics = false;
    for (const MissilePtr& missile : _parts.outChecker->missilesOnMargin()) moveToEnd(_allMissiles, missile);
    _outCheckerMissileHitMargins = true;
    _parts.appTracker->exitLevel(RoundData::level + 1, _clock.elapsedTime(), true);
    callBack(RoundEventType::WRONG);
}

void Round::destroy() {
    if (_destroyed) return;
    // Set first, so that calls arriving during the teardown see a destroyed wave and a second
    // destroy does nothing.
    _destroyed = true;
    if (_tickHandle != 0) {
        _beacon->unregisterTick(_tickHandle);
        _tickHandle = 0;
    }
    // The marbles are shared with the factory and may live on, so their listeners are taken off
    // before the lists let go of them.
    for (const Listening& listening : _listening) {
        listening.missile->removeEventListener(MissileViewEvent::HIT_NORMAL_OR_UP_WALL, listening.wallHit);
        listening.missile->removeEventListener(MissileViewEvent::HIT_OTHER_MISSILE, listening.clusterHit);
    }
    _listening.clear();
    _landedThisStep.clear();
    _allMissiles.clear();
    _garbagedMissiles.clear();
    _mistakeMissiles.clear();
    if (_batch) {
        _batch->removeFromParent();
        _batch->reset();
        _batch.reset();
    }
    _parts.cannonManager->destroy();
    _parts.graphManager->destroy();
    _parts.interactionManager->destroy();
    _parts.outChecker->destroy();

    _outCheckerMissileHitMargins = false;
    _currentMovingMissile = nullptr;
    // Drops the pending delayed calls, which capture plain this and have no _alive guard.
    _clock.purge();
    _parts.compoundCenter->destroy();
    if (_physics) _physics->world->clear();
    // Inside its own step the world still runs its loop over the step's contacts.
    if (_stepping) {
        _retiredPhysics = std::move(_physics);
    } else {
        _physics.reset();
    }
    // Expires the weak copies held by the tick, the cannon, the tutorial and the marble listeners,
    // which then do nothing.
    _alive.reset();
}

// ---------------------------------------------------------------------------------------------
// Shot, hits and penalty

void Round::onShot() {
    // One shot at a time: _currentMovingMissile stays set until the marble lands or dies. A click
    // in between, or with no marble in the queue, has no effect.
    if (_currentMovingMissile || _cleared || _outCheckerMissileHitMargins || !_parts.cannonManager->canShoot()) return;
    const MissilePtr missile = _parts.interactionManager->missileToShot();
    if (!missile) return;
    _parts.soundManager->play({"marbleShot"});
    _parts.interactionManager->onCannonShot();
    const double angle = _parts.cannonManager->shootingAngle();
    // Angle 0 shoots straight down the screen and a quarter turn shoots left: at speed 500, angle
    // 0 gives (0, 500) and pi / 2 gives (-500, 0).
    const double speed = missile->speed() * _scaleXY;
    enterWorld(missile, _parts.cannonManager->shootingPosition(),
               {-std::sin(angle) * speed, std::cos(angle) * speed});
    listenTo(missile);
    _currentMovingMissile = missile;
    _parts.missileTailAnimation->startWith(missile->view().displayObject(), _parts.cannonManager->missileColor());
}

// Adds the marble's own body to the world, so that it flies by itself until it lands. Shots and
// penalty marbles both come in this way.
void Round::enterWorld(const MissilePtr& missile, Point at, Point velocity) {
    platform::PhysicsBody& body = missile->body();
    body.setPosition(at);
    _physics->world->add(body);
    body.setVelocity(velocity);
    missile->update();
    addToBatch(missile);
    _allMissiles.push_back(missile);
}

// Subscribes to both kinds of hit and keeps the two ids, which are needed to unsubscribe in
// stopListening, destroy or the destructor.
void Round::listenTo(const MissilePtr& missile) {
    const auto listener = [this, alive = std::weak_ptr<bool>(_alive)](const MissileEvent& event) {
        if (!alive.expired()) onMissileEvent(event);
    };
    _listening.push_back({missile, missile->addEventListener(MissileViewEvent::HIT_NORMAL_OR_UP_WALL, listener),
                          missile->addEventListener(MissileViewEvent::HIT_OTHER_MISSILE, listener)});
}

// Does nothing for a marble that is not being listened to.
void Round::stopListening(const MissilePtr& missile) {
    const auto found = std::ranges::find(_listening, missile, &Listening::missile);
    if (found == _listening.end()) return;
    missile->removeEventListener(MissileViewEvent::HIT_NORMAL_OR_UP_WALL, found->wallHit);
    missile->removeEventListener(MissileViewEvent::HIT_OTHER_MISSILE, found->clusterHit);
    _listening.erase(found);
}

void Round::onMissileEvent(const MissileEvent& event) {
    if (event.type == MissileViewEvent::HIT_NORMAL_OR_UP_WALL) {
        onWallHit(event.target);
    } else if (event.type == MissileViewEvent::HIT_OTHER_MISSILE) {
        onClusterHit(event.target, event.data);
    } else {
        throw KelvornError("Please implement this case!!!");
    }
}

void Round::onWallHit(const MissilePtr& missile) {
    // Only the shot loses lives; penalty marbles send no wall hits.
    if (missile != _currentMovingMissile) return;
    // Life goes down before isDead is asked, so the hit that uses up the last life kills the
    // marble instead of playing a ricochet.
    missile->setLife(missile->life() - 1);
    if (missile->isDead()) {
        die(missile);
    } else {
        _parts.soundManager->play({"ricochet"});
    }
}

// Ends a shot that ran out of lives without landing. It still scores, and it counts as a mistake
// unless it is a plus marble. Off _allMissiles it is no longer drawn by rebuildBatch; the dying
// animation gets its image instead.
void Round::die(const MissilePtr& missile) {
    _parts.soundManager->play({"marbleFail"});
    std::erase(_allMissiles, missile);
    _parts.scoreManager->add(missile->score(), false);
    _parts.achievementUnlockedManager->onMissileEvent(0, static_cast<uint32_t>(missile->externalType()), std::nullopt);
    if (!missile->isPlus()) {
        countMistake();
        _parts.tutorial->onMiss();
    }
    stopListening(missile);
    _parts.missileTailAnimation->stop();
    _parts.missileDyingAnimation->startWith(missile->view().displayObject(),
                                            MissileType::getMissileColor(missile->type()));
    // A rainbow that never reached the cluster no longer holds the rainbow gate closed.
    MissileTypeCreator::onMissileDiedOnWalls(missile->type());
    // Follows the last use of the marble, since the factory may hand it out again. Clearing
    // _currentMovingMissile then allows the next shot.
    _parts.missileViewFactory->returnMissile(missile);
    _currentMovingMissile = nullptr;
}

void Round::onClusterHit(const MissilePtr& missile, const MissilePtr& hitted) {
    // Decided per marble: a shot that lands while penalty marbles fly is resolved as a shot.
    const bool penalty = isPendingPenalty(missile);
    // A marble that is neither a pending penalty nor the current shot has no outcome to settle.
    if (!penalty && missile != _currentMovingMissile) return;
    // The world hands a step's contacts over after the step: a marble that landed earlier in
    // this hand-over was still flying when this contact began.
    if (std::ranges::find(_landedThisStep, hitted) != _landedThisStep.end()) return;
    // Reached only when the landing counts. A contact turned down above leaves the marble
    // listening, so a later contact can still land it.
    stopListening(missile);
    _parts.missileTailAnimation->stop();
    // A penalty marble may land while it is still fading in; ending the tween and setting alpha to
    // 1 leaves it fully visible in the cluster.
    if (const auto target = missile->view().tweenTarget()) _clock.removeTweens(target);
    missile->view().setAlpha(1);

    const ICompoundData& data = _parts.compoundCenter->onMissileHit(missile, hitted, penalty);
    _landedThisStep.push_back(missile);
    if (penalty) {
        onPenaltyLanded(missile);
        return;
    }

    // The initial type from the landing data, not the marble's type(), decides the powerup effect,
    // the mistake and what the achievements hear.
    const int32_t landedType = data.missileInitialType();
    std::optional<std::vector<int32_t>> clearedTypes;
    if (data.chainedMissiles()) {
        // Copied, so the list does not depend on what data refers to after the later calls to the
        // compound centre.
        const MissileList chain = *data.chainedMissiles();
        // Everything that leaves the cluster: a chain of 3 with 2 garbaged marbles gives 5 to
        // score, remove and report, while the powerup effect gets only the 3.
        MissileList removal = chain;
        if (data.garbagedMissiles()) {
            removal.insert(removal.end(), data.garbagedMissiles()->begin(), data.garbagedMissiles()->end());
        }
        // Must run before the removal, because the radius effect reads the positions of the
        // chained bodies.
        const bool powerupPlayedSound = playPowerupEffect(landedType, missile, chain);
        int32_t points = 0;
        for (const MissilePtr& removed : removal) points += removed->score();
        _parts.scoreManager->add(points, powerupPlayedSound);
        removeFromCluster(removal);
        clearedTypes.emplace();
        for (const MissilePtr& removed : removal) clearedTypes->push_back(removed->type());
        // Comes after the removal because it asks whether the cluster is empty; a combination that
        // clears it earns no powerup.
        countCombination();
        if (_parts.compoundCenter->isEmpty()) {
            // Set before the END handler runs, so a wakeup from inside that handler leaves the
            // cannon and the queue asleep.
            _cleared = true;
            _parts.appTracker->exitLevel(RoundData::level + 1, _clock.elapsedTime(), false);
            // False means that the handler destroyed the wave, so nothing below may run.
            if (!callBack(RoundEventType::END)) return;
        }
    } else if (!MissileType::isPlusMissile(landedType)) {
        countMistake();
        _parts.tutorial->onMiss();
    }
    _currentMovingMissile = nullptr;
    // Gives the out checker the cluster as it is after this landing; tick asks it for the margins
    // at the end of the frame.
    _parts.outChecker->feed(_parts.compoundCenter->missiles());
    _parts.achievementUnlockedManager->onMissileEvent(_parts.missileViewFactory->getHitWallCount(*missile),
                                                      static_cast<uint32_t>(landedType), clearedTypes);
}

// The penalty is over only when its last marble has landed: of 4 marbles the first three just
// shorten the list, and the fourth clears the flag and feeds the out checker.
void Round::onPenaltyLanded(const MissilePtr& missile) {
    std::erase(_mistakeMissiles, missile);
    if (!_mistakeMissiles.empty()) return;
    _isMistake = false;
    _parts.outChecker->feed(_parts.compoundCenter->missiles());
}

// The result tells the score manager whether the effect already made a sound: true for radius and
// rainbow, false for the bomb and for marbles that are no powerup.
bool Round::playPowerupEffect(int32_t landedType, const MissilePtr& missile, const MissileList& chain) {
    if (!MissileType::isPowerupMissile(landedType)) return false;
    const Point at = missile->view().position();
    switch (landedType) {
        case MissileType::POWER_RADIUS: {
            std::vector<Point> targets;
            for (const MissilePtr& removed : chain) {
                // The landed marble is where the effect starts, so it is not one of its own
                // targets.
                if (removed != missile) targets.push_back(removed->body().position());
            }
            _parts.animationRadius->start(at, targets);
            return true;
        }
        case MissileType::POWER_BOMB:
            _parts.animationBomb->start(at.x, at.y);
            return false;
        case MissileType::POWER_RAINBOW:
            _parts.animationRainbow->start();
            return true;
        default:
            throw KelvornError("Implement this");
    }
}

// Removed marbles stay in _allMissiles, so they are still updated and drawn while they fall. Being
// in _garbagedMissiles as well lets recycleFallen collect them.
void Round::removeFromCluster(const MissileList& removal) {
    _parts.compoundCenter->removeMissilesFromPhysics(removal);
    for (const MissilePtr& missile : removal) {
        moveToEnd(_allMissiles, missile);
        moveToEnd(_garbagedMissiles, missile);
    }
}

// With a threshold of 10 the tenth combination asks for a powerup. Success sets the count back to
// 0; a refusal leaves it at 10, so the eleventh asks again.
void Round::countCombination() {
    ++_currentNumMissilesForPowerup;
    if (_currentNumMissilesForPowerup < NUM_MISSILES_FOR_POWERUP || _parts.compoundCenter->isEmpty()) return;
    // While every slot is in use each further combination tries again.
    if (_parts.interactionManager->addPowerup()) _currentNumMissilesForPowerup = 0;
}

void Round::countMistake() {
    // Read before add, so that only the mistake which fills the counter starts a penalty; further
    // mistakes while it is full start no second one.
    const bool wasFull = _parts.mistakesManager->maxMistakesReached();
    const double animDuration = _parts.mistakesManager->add();
    if (!wasFull && _parts.mistakesManager->maxMistakesReached()) startPenalty(animDuration);
}

void Round::startPenalty(double mistakeAnimDuration) {
    // Penalty marbles of an earlier penalty that are still flying stay pending: emptying the list
    // would leave them flying for good, landing as nobody's marble.
    _isMistake = true;
    // Distance of the starting points from the edges of the field. With k = 30, a 640 by 960
    // screen and top = 50 the corners are (30, 80), (610, 80), (610, 930) and (30, 930).
    const double k = MISTAKE_CORNER_RADII * _missileRadius + _scaleXY;
    const double w = AppSettings::SCREEN_WIDTH;
    const double h = AppSettings::SCREEN_HEIGHT;
    const double top = _parts.interactionManager->spacePositionY();
    const Point corners[] = {{k, top + k}, {w - k, top + k}, {w - k, h - k}, {k, h - k}};
    for (int32_t i = 0; i < _numMissilesToAddOnMistake; ++i) {
        // Goes round the corners clockwise from the top left; a fifth marble starts at the first
        // corner again.
        const Point corner = corners[i % 4];
        const MissilePtr missile =
            _parts.missileViewFactory->getMissile(MissileTypeCreator::getNormalRandom(true, true, true));
        _mistakeMissiles.push_back(missile);
        missile->setMistake();
        listenTo(missile);
        // The velocity points at the centre and grows with the distance: from (30, 80) to a centre
        // at (320, 480) it is (290, 400) times the factor.
        enterWorld(missile, corner, (_centerPt - corner) * MISTAKE_SPEED_FACTOR);
        missile->view().setAlpha(0);
        if (const auto target = missile->view().tweenTarget()) _clock.tween(target, MISTAKE_FADE_IN)->fadeTo(1);
    }
    // Shooting stays shut for both animations: first the mistake animation, then the reset
    // animation, whose length is known only once it has started.
    _parts.cannonManager->setCanShoot(false);
    _parts.interactionManager->sleep();
    _clock.delayCall(
        [this] {
            const double resetDuration = _parts.mistakesManager->playResetAnim();
            _clock.delayCall([this] { reopenAfterPenalty(); }, resetDuration);
        },
        mistakeAnimDuration);
}

// Waits for the animations, not for the penalty marbles, so a new shot can be in the air together
// with them. A wave that was won or lost meanwhile stays shut.
void Round::reopenAfterPenalty() {
    if (_cleared || _outCheckerMissileHitMargins || _destroyed) return;
    _parts.cannonManager->setCanShoot(true);
    _parts.interactionManager->wakeup();
}

bool Round::isPendingPenalty(const MissilePtr& missile) const {
    return std::ranges::find(_mistakeMissiles, missile) != _mistakeMissiles.end();
}

// Appends the marble even if it was not in the list, and never leaves it there twice. The
// reference must not point into the list itself, because erase would change it before push_back
// reads it.
void Round::moveToEnd(MissileList& list, const MissilePtr& missile) {
    std::erase(list, missile);
    list.push_back(missile);
}

// The handler may release the wave, so self keeps it alive for the read of _destroyed, and the
// callback runs from a local copy. Returns false when the wave was destroyed; an empty callback is
// skipped.
bool Round::callBack(const char* eventType) {
    const auto self = weak_from_this().lock();
    const RoundCallback callback = _callback;
    if (callback) callback(eventType);
    return !_destroyed;
}

}  // namespace quintavo
