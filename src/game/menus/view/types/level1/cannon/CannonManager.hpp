#pragma once

#include <memory>
#include <string>

#include "game/menus/view/types/level1/cannon/ICannonManager.hpp"
#include "platform/events/ListenerId.hpp"

namespace quintavo {

namespace platform {
class DisplayObject;
class MovieClip;
class Stage;
struct PointerEvent;
}  // namespace platform

// The cannon follows the stage's native pointer channel, which no display object can block: a
// hover, a press or a drag aims, a release fires. It listens only between wakeup and sleep.
class CannonManager final : public ICannonManager {
public:
    static constexpr double MAX_ANGLE_DEGREES = 65.5;
    // Of the laser sight's height.
    static constexpr double SHOOTING_DISTANCE_FACTOR = 0.75;
    // Of the shooting distance, below the cannon's pivot.
    static constexpr double FINGER_LINE_FACTOR = 0.66;
    static constexpr uint32_t WHITE = 0xFFFFFF;

    CannonManager() = default;
    ~CannonManager() override;
    CannonManager(const CannonManager&) = delete;
    CannonManager& operator=(const CannonManager&) = delete;

    // The container must be on a stage, and the element's paths must name the three children, the
    // sight a frame clip of two frames or more; otherwise throws KelvornError
    // ARGUMENT_INCOMPATIBLE naming what is missing.
    void init(std::shared_ptr<platform::DisplayObjectContainer> container, ShotCallback onShotCallback,
              const pugi::xml_node& cannon) override;
    void resetMissileColor() override;
    void setMissileColor(uint32_t color) override;
    platform::Point missileUpGlobalPosition() const override { return _missileUpGlobalPosition; }
    platform::Point missileDownGlobalPosition() const override { return _missileDownGlobalPosition; }
    platform::Point shootingPosition() const override { return _shootingPosition; }
    double shootingAngle() const override { return _shootingAngle; }
    bool canShoot() const override { return _canShoot; }
    void setCanShoot(bool canShoot) override { _canShoot = canShoot; }
    ShotCallback onShotCallback() const override { return _onShotCallback; }
    void setOnShotCallback(ShotCallback callback) override { _onShotCallback = std::move(callback); }
    double fingerMinPositionY() const override { return _fingerMinPositionY; }
    uint32_t missileColor() const override { return _missileColor; }

    // Removes the pointer listeners; nothing before the first init.
    void sleep() override;
    // Adds them back unless they are there already; nothing before the first init.
    void wakeup() override;
    // sleep, and the callback is dropped.
    void destroy() override;

private:
    std::shared_ptr<platform::DisplayObject> child(const pugi::xml_node& cannon, const char* attribute) const;
    void onPointer(const platform::PointerEvent& pointer);
    void aim();
    void release();
    void showSight(int frame, uint32_t tint);

    std::shared_ptr<platform::DisplayObjectContainer> _container;
    std::shared_ptr<platform::DisplayObject> _cannon;
    std::shared_ptr<platform::MovieClip> _laser;
    std::shared_ptr<platform::DisplayObject> _cannonUp;
    std::weak_ptr<platform::Stage> _nativeStage;
    platform::ListenerId _pointerListener = 0;
    // Lets a listener left on a stage that outlives the cannon know that the cannon is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    ShotCallback _onShotCallback;
    platform::Point _missileUpGlobalPosition;
    platform::Point _missileDownGlobalPosition;
    platform::Point _shootingPosition;
    double _shootingAngle = 0;
    double _shootingDistance = 0;
    double _fingerMinPositionY = 0;
    bool _canShoot = false;
    bool _fireOnRelease = false;
    uint32_t _missileColor = WHITE;
};

}  // namespace quintavo
