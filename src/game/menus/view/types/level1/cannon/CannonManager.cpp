/*
 * Turns pointer events on the stage into an aim and a shot. init finds the display parts through
 * the paths in the XML element and measures the geometry, but events arrive only between wakeup
 * and sleep. Presses and moves run aim, which stores the angle, the shooting position and whether
 * a release may fire; release reads that state without aiming again. init leaves shooting off, so
 * setCanShoot(true) must follow before a shot.
 */
#include "game/menus/view/types/level1/cannon/CannonManager.hpp"

#include <cmath>
#include <numbers>

#include "errors/KelvornError.hpp"
#include "game/helpers/Helpers.hpp"
#include "helpers/MathHelpers.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Stage.hpp"

namespace quintavo {

namespace {

constexpr double DEGREES = 180 / std::numbers::pi;

// The pivot is the point an object turns about, so the cannon's stays put as it rotates and can be
// measured once.
platform::Point pivotOnScreen(const platform::DisplayObject& object) {
    return object.localToGlobal({object.pivotX(), object.pivotY()});
}

}  // namespace

CannonManager::~CannonManager() { sleep(); }

// Searches _container, which must therefore be set first. An empty or absent attribute throws just
// like a path that leads nowhere.
std::shared_ptr<platform::DisplayObject> CannonManager::child(const pugi::xml_node& cannon,
                                                              const char* attribute) const {
    const std::string path = cannon.attribute(attribute).as_string();
    auto found = path.empty() ? nullptr : Helpers::getChildByName(*_container, path);
    if (!found) {
        throw KelvornError(KelvornError::ARGUMENT_INCOMPATIBLE,
                           std::string("CannonManager.init: no child '") + path + "' for " + attribute);
    }
    return found;
}

void CannonManager::init(std::shared_ptr<platform::DisplayObjectContainer> container, ShotCallback onShotCallback,
                         const pugi::xml_node& cannon) {
    // Must run before _nativeStage is replaced, or the old listener could no longer be removed
    // from its stage.
    sleep();
    if (!container || container->stage() == nullptr) {
        throw KelvornError(KelvornError::ARGUMENT_INCOMPATIBLE, "CannonManager.init: the container is on no stage");
    }
    _onShotCallback = std::move(onShotCallback);
    _container = std::move(container);
    _cannonUp = child(cannon, "cannonUpPath");
    _cannon = child(cannon, "cannonPath");
    _laser = std::dynamic_pointer_cast<platform::MovieClip>(child(cannon, "laserPath"));
    if (!_laser || _laser->numFrames() < 2) {
        throw KelvornError(KelvornError::ARGUMENT_INCOMPATIBLE,
                           "CannonManager.init: the laser sight is no frame clip of two frames");
    }

    _cannonUp->setTouchable(false);
    _missileUpGlobalPosition = pivotOnScreen(*_cannonUp);
    _cannon->setRotation(0);
    _cannon->setTouchable(false);
    _missileDownGlobalPosition = pivotOnScreen(*_cannon);
    _laser->setTouchable(false);
    _nativeStage = std::static_pointer_cast<platform::Stage>(_container->stage()->sharedFromThis());

    _canShoot = false;
    _shootingAngle = 0;
    _shootingDistance = SHOOTING_DISTANCE_FACTOR * _laser->height();
    // For a sight 200 high the distance is 150 and the line lies 99 below the pivot.
    _fingerMinPositionY = _missileDownGlobalPosition.y + FINGER_LINE_FACTOR * _shootingDistance;
    // Gives the angle, position and fire flag valid values before the first pointer event.
    aim();
}

void CannonManager::aim() {
    platform::Point f = Helpers::getInternalMousePositionIn(*_container);
    _fireOnRelease = f.y >= _fingerMinPositionY;
    // Above the line the cannon still follows the finger sideways, but a release will not fire.
    if (!_fireOnRelease) f.y = _fingerMinPositionY;
    const platform::Point d = _missileDownGlobalPosition;
    // Angle 0 points straight down, as y grows downwards. A finger 100 right of and 100 below the
    // pivot gives 45 - 90 = -45 degrees, and the sine and cosine below then point down and right.
    const double degrees =
        MathHelpers::clamp(std::atan2(f.y - d.y, f.x - d.x) * DEGREES - 90, -MAX_ANGLE_DEGREES, MAX_ANGLE_DEGREES);
    _shootingAngle = degrees / DEGREES;
    _cannon->setRotation(static_cast<float>(_shootingAngle));
    _shootingPosition = d + platform::Point{-std::sin(_shootingAngle), std::cos(_shootingAngle)} * _shootingDistance;
}

void CannonManager::release() {
    if (!_canShoot || !_fireOnRelease || !_onShotCallback) return;
    // A copy keeps the function alive if the shot replaces or drops _onShotCallback, as destroy
    // does.
    const ShotCallback callback = _onShotCallback;
    callback();
}

void CannonManager::onPointer(const platform::PointerEvent& pointer) {
    // A press counts as a move: a finger that touches down somewhere new has not hovered there.
    if (pointer.phase == platform::PointerPhase::Ended) {
        release();
    } else {
        aim();
    }
}

void CannonManager::resetMissileColor() { showSight(0, WHITE); }

void CannonManager::setMissileColor(uint32_t color) {
    if (color != 0) {
        showSight(0, color);
    } else {
        // Colour 0 selects the second frame untinted; missileColor() then reports white, not 0.
        showSight(1, WHITE);
    }
}

void CannonManager::showSight(int frame, uint32_t tint) {
    _missileColor = tint;
    if (!_laser) return;
    _laser->setCurrentFrame(frame);
    // Keeps the clip from playing on past the chosen frame.
    _laser->pause();
    _laser->setColor(tint);
}

void CannonManager::sleep() {
    const auto stage = _nativeStage.lock();
    if (stage && _pointerListener != 0) stage->removeNativePointerListener(_pointerListener);
    _pointerListener = 0;
}

void CannonManager::wakeup() {
    const auto stage = _nativeStage.lock();
    // An id of 0 means no listener, so repeated calls never add a second one that would fire
    // twice.
    if (!stage || _pointerListener != 0) return;
    _pointerListener = stage->addNativePointerListener(
        [this, alive = std::weak_ptr<bool>(_alive)](const platform::PointerEvent& pointer) {
            if (!alive.expired()) onPointer(pointer);
        });
}

void CannonManager::destroy() {
    sleep();
    _onShotCallback = nullptr;
}

}  // namespace quintavo
