/*
 * Runs a turning cluster of marbles from its building to its release. A tween on the private clock
 * drives rotationProgress, and each update turns the compound by the difference since the last one
 * while summing the total angle that later fixes where free sites lie. A hit goes through spin,
 * snapping, attaching, linking in the graph and matching, in that order, and its outcome is left
 * in _data. Matched marbles leave the graph during the hit, but stay in _missiles and in the
 * compound until removeMissilesFromPhysics is called for them.
 */
#include "game/menus/view/types/level1/circle/CompoundCenter.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <string>

#include "errors/KelvornError.hpp"
#include "game/menus/view/types/level1/circle/CirclePacker.hpp"
#include "game/menus/view/types/level1/missile/MissileType.hpp"
#include "game/menus/view/types/level1/missile/MissileTypeCreator.hpp"
#include "helpers/MathHelpers.hpp"
#include "helpers/NumberText.hpp"
#include "loggers/LoggerFactory.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace quintavo {

namespace {

using platform::Point;

// Degrees in one radian: multiply to get degrees, divide to get radians.
constexpr double DEGREES = 180 / std::numbers::pi;
constexpr const char* ROTATION_PROGRESS = "rotationProgress";

std::string pointText(Point p) { return "(x=" + numberToText(p.x) + ", y=" + numberToText(p.y) + ")"; }

}  // namespace

CompoundCenter::CompoundCenter(std::shared_ptr<IGraphManager> graphManager,
                               std::shared_ptr<IResolutionMatcher> resolutionMatcher,
                               std::shared_ptr<IMissileViewFactory> missileViewFactory,
                               std::shared_ptr<IAnimationEnterOnWheel> animationEnterOnWheel)
    : _graphManager(std::move(graphManager)),
      _resolutionMatcher(std::move(resolutionMatcher)),
      _missileViewFactory(std::move(missileViewFactory)),
      _animationEnterOnWheel(std::move(animationEnterOnWheel)),
      _logger(LoggerFactory::getLoggerOfClassFromInstance(*this)),
      _rotationTween(std::make_shared<platform::Tween>(_rotation, 0)) {
    // Binds the name to the field, so a tween that animates this name moves rotationProgress.
    _rotation->define(ROTATION_PROGRESS, rotationProgress);
}

// Expects at least one point and one marble, centre first; at(0) throws on an empty list. The
// graph must have been initialised before, since GraphManager::init empties it and enters the
// centre itself, which is why the loop starts at 1.
void CompoundCenter::init(const std::vector<Point>& points, const MissileList& missiles) {
    _missileRadius = _missileViewFactory->missileRadius();
    _missiles = missiles;
    _compound = std::make_unique<platform::PhysicsCompound>();
    _centerPos = points.at(0);
    _centerMissile = _missiles.at(0);
    addBodyToPhysicsCompound(*_compound, _centerMissile->body());
    for (size_t i = 1; i < _missiles.size(); ++i) {
        _graphManager->addMissile(_missiles[i]);
        addBodyToPhysicsCompound(*_compound, _missiles[i]->body());
    }
    // Neighbouring sites are 2r apart, so a first reach of 2.5r takes in marbles the shot touches
    // with a little to spare.
    _minDistToCheckNearMissiles = FIRST_SEARCH_FACTOR * _missileRadius;
}

void CompoundCenter::addBodyToPhysicsCompound(platform::PhysicsCompound& compound, platform::PhysicsBody& body) {
    // The compound stops the body, makes it kinematic and keeps its place in the turning frame.
    compound.attach(body);
}

double CompoundCenter::makeMissilesEnterAnim() {
    // Only the images fly in; the bodies already sit on their sites.
    return _animationEnterOnWheel->start(_missiles, _clock);
}

void CompoundCenter::initialRotate() { rotateBy(MathHelpers::randomNumber(180, 270), INITIAL_DELAY); }

void CompoundCenter::stopRotation() { rotateBy(0); }

void CompoundCenter::rotateBy(double angleInDegrees, double delay) {
    _clock.remove(_rotationTween);
    // Both values go back to zero together; otherwise the first step of the new turn would include
    // a jump left over from the old one.
    rotationProgress = 0;
    _lastRotationProgress = 0;
    // A turn of nothing only stops the one in progress.
    if (angleInDegrees == 0 || !std::isfinite(angleInDegrees)) return;
    // The speed is constant on average, so the angle sets the duration: 180 degrees take 1.8 s.
    _rotationTween->reset(_rotation, std::abs(angleInDegrees) / DEGREES_PER_SECOND, ROTATION_TRANSITION);
    _rotationTween->animate(ROTATION_PROGRESS, angleInDegrees).setDelay(delay).onUpdate([this] { onRotationStep(); });
    _clock.add(_rotationTween);
}

// The tween reports the angle since the turn began, while the compound takes increments. Progress
// going from 30 to 45 turns it by 15 degrees, about 0.262 radians. The total is never reset
// between turns, because it describes how the lattice stands now.
void CompoundCenter::onRotationStep() {
    const double step = rotationProgress - _lastRotationProgress;
    _lastRotationProgress = rotationProgress;
    const double radians = step / DEGREES;
    _totalRotationInRadians += radians;
    if (_compound) _compound->rotate(_centerPos, radians);
}

const ICompoundData& CompoundCenter::onMissileHit(const MissilePtr& movingMissile, const MissilePtr& /*hittedMissile*/,
                                                  bool isMistake) {
    const auto start = std::chrono::steady_clock::now();
    _data.reset();
    // Must come before the attach, which stops the body and with it the velocity that spin reads.
    spin(movingMissile);
    // Must come before the shot joins _missiles, or the shot would count as its own neighbour and
    // block sites near itself.
    findBestSpotAndSetPosition(movingMissile);
    addBodyToPhysicsCompound(*_compound, movingMissile->body());
    _missiles.push_back(movingMissile);
    _data.setMissileInitialType(movingMissile->type());
    if (movingMissile->isPlus()) movingMissile->switchToNormal();
    // The graph links by distance, so the body has to be on its final site by now.
    _graphManager->addMissile(movingMissile);

    // A mistaken shot stays on the cluster without spin or matching; both lists in _data remain
    // unset.
    if (isMistake) {
        rotateBy(0);
        remakeColourSet();
        return _data;
    }

    // Called for its side effect: it refreshes what containsRainbow reports, with the new shot
    // already counted.
    _graphManager->getInternalMissileTypes();
    const bool hadRainbow = _graphManager->containsRainbow();
    MissileList chain;
    const int32_t type = movingMissile->type();
    if (!movingMissile->isPowerup()) {
        _graphManager->getChain(movingMissile, chain);
    } else if (type == MissileType::POWER_RADIUS) {
        _graphManager->getRadius(movingMissile, chain);
        // Drops the turn that spin has just started; the bomb does the same, while ordinary and
        // rainbow shots keep theirs.
        rotateBy(0);
    } else if (type == MissileType::POWER_BOMB) {
        _graphManager->getBomb(movingMissile, chain);
        movingMissile->view().setVisible(false);  // the explosion takes its place
        rotateBy(0);
    } else if (type == MissileType::POWER_RAINBOW) {
        _graphManager->getChain(movingMissile, chain, true);
    } else {
        throw KelvornError("missileType " + std::to_string(type) + " not yet implemented!!!");
    }

    // An ordinary shot that meets one marble of its colour makes a chain of 2 and stays; a
    // power-up removes whatever it gathered, even a single marble.
    if (static_cast<int32_t>(chain.size()) >= MIN_MISSILES_FOR_CHAIN || movingMissile->isPowerup()) {
        _graphManager->removeMissiles(chain);
        MissileList garbage;
        // Has to follow the removal of the chain, since marbles are cut off only once the links
        // through it are gone.
        _graphManager->getGarbagedMissiles(garbage);
        _data.setRemoved(std::move(chain), std::move(garbage));
    }
    remakeColourSet();
    // The colour set was rebuilt one line earlier, so this sees the cluster after the removal: a
    // rainbow that was there and has gone reopens the gate.
    if (hadRainbow && !_graphManager->containsRainbow()) MissileTypeCreator::rainbowCanBeUsed = true;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    _logger->debug("onMissileHit in " + std::to_string(ms.count()) + " ms.");
    return _data;
}

void CompoundCenter::remakeColourSet() {
    MissileTypeCreator::onLevelMissilesChanged(_graphManager->getInternalMissileTypes());
}

// Turns the miss angle between the shot's flight and the line to the centre into a spin, larger
// for hits nearer the centre. With the image 100 right of the centre, b is 180; a flight angle of
// 170 gives (180 - 170) / 100 * 300 = 30 degrees, clockwise.
void CompoundCenter::spin(const MissilePtr& movingMissile) {
    const Point image = movingMissile->view().position();
    double a = movingMissile->velocityAngle() * DEGREES;
    const double b =
        MathHelpers::roundToDecimals(std::atan2(image.y - _centerPos.y, image.x - _centerPos.x) * DEGREES, 1) + 180;
    // Shifts a by one full turn where needed, so that 350 against 10 counts as -20 and not as 340.
    if (a - b >= 180) {
        a -= 360;
    } else if (a - b <= -180) {
        a += 360;
    }
    // Straight above or below the centre the horizontal offset is 0 and the division below cannot
    // yield the distance; a turn in progress then goes on.
    if (image.x == _centerPos.x) return;
    const double dist = std::floor((image.x - _centerPos.x) / std::cos((b - 180) / DEGREES) + 0.5);
    // A shot whose distance rounds to nothing gives no spin rather than an endless one.
    if (dist == 0) return;
    const double angle = (b - a) / dist * SPIN_FACTOR;
    _logger->debug("angle " + numberToText(angle));
    rotateBy(angle);
}

// Gathers marbles near the shot, tries the six sites around each and takes the free one closest to
// the shot. The reach grows from 2.5r to 3.125r, about 3.9r and about 4.9r, stopping as soon as a
// marble is found.
void CompoundCenter::findBestSpotAndSetPosition(const MissilePtr& movingMissile) {
    const Point p = movingMissile->body().position();
    std::vector<const IMissileView*> near;
    double searchDistance = _minDistToCheckNearMissiles;
    for (int32_t search = 0; search < MAX_SEARCHES && near.empty(); ++search, searchDistance *= SEARCH_GROWTH) {
        for (const auto& missile : _missiles) {
            if (Point::distance(missile->body().position(), p) < searchDistance) near.push_back(missile.get());
        }
    }
    std::optional<Point> best;
    double bestDistance = 0;
    for (const IMissileView* missile : near) {
        // Body positions have already turned with the cluster; the total angle is needed to point
        // the six directions along the turned lattice.
        for (const Point& site : CirclePacker::getRoundLocations(_totalRotationInRadians, 2 * _missileRadius,
                                                                 missile->body().position())) {
            const bool taken = std::any_of(_missiles.begin(), _missiles.end(), [&](const MissilePtr& other) {
                // Sites are 2r apart, so a marble within r of a site can only be the one sitting
                // on it, rounding included.
                return Point::distance(other->body().position(), site) < _missileRadius;
            });
            if (taken) continue;
            const double d = Point::distance(site, p);
            if (!best || d < bestDistance) {
                best = site;
                bestDistance = d;
            }
        }
    }
    // The shot keeps the position at which it hit, and onMissileHit still attaches it there.
    if (!best) {
        _logger->warning("Unable to find best spot!!!");
        return;
    }
    movingMissile->body().setPosition(*best);
    _logger->debug("Pos set  " + pointText(*best));
}

void CompoundCenter::removeMissilesFromPhysics(const MissileList& toRemove) {
    // The names are joined only when the line would be logged.
    if (_logger->passes(LoggerLevels::DEBUG)) {
        std::string names;
        for (const auto& missile : toRemove) {
            if (!names.empty()) names += ',';
            names += missile->toString();
        }
        _logger->debug("removeMissilesFromPhysics " + names);
    }
    const double scaleXY = _resolutionMatcher->scaleXY();
    for (size_t k = 0; k < toRemove.size(); ++k) {
        const MissilePtr& missile = toRemove[k];
        // toRemove must be a separate list, not the one missiles() returns, because this erase
        // would shift it during the loop.
        std::erase(_missiles, missile);
        platform::PhysicsBody& body = missile->body();
        if (_compound) _compound->detach(body);
        // A detached body may be left without a world; it needs one to go on moving and fall.
        if (_compound && _compound->world() && !body.world()) _compound->world()->add(body);
        // Gravity pulls it from now on; it collides with nothing.
        body.setGravityScale(1);
        missile->setHeavy();
        missile->view().setAlpha(1);
        // Even positions in the list fly right and odd ones left, so a group bursts to both sides.
        // The y speed is negative, which is upwards on the screen.
        const double x = k % 2 == 0 ? MathHelpers::randomNumber(150, 250) : MathHelpers::randomNumber(-250, -150);
        const double y = MathHelpers::randomNumber(-250, -150);
        body.setVelocity({scaleXY * x, scaleXY * y});
    }
}

void CompoundCenter::destroy() {
    _clock.purge();
    // The world must let go of the compound before the reset frees it. Afterwards compound() has
    // nothing to return and must not be called.
    if (_compound && _compound->world()) _compound->world()->remove(*_compound);
    _compound.reset();
    _missiles.clear();
    _centerMissile.reset();
    PhysicsObjectBase::destroy();
}

}  // namespace quintavo
