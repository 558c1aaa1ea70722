/*
 * Stands in for a pooled marble where a test needs the rules and the physics body but no textures
 * or display tree. The type questions go to the real MissileType, so plus marbles and power-ups
 * are classified as in the game, while speed, life, score and radius are constants. Body and image
 * receive the same position at construction and are independent afterwards: moving the body does
 * not move the image.
 */
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/menus/view/types/level1/missile/IMissileView.hpp"
#include "game/menus/view/types/level1/missile/MissileType.hpp"
#include "platform/physics/PhysicsBody.hpp"

namespace quintavo::test {

class FakeImage final : public IMissileImage {
public:
    platform::Point position() const override { return at; }
    bool visible() const override { return shown; }
    void setVisible(bool visible) override { shown = visible; }
    double alpha() const override { return opacity; }
    void setAlpha(double alpha) override { opacity = alpha; }
    // There is no display object or tween target behind this image, so it suits code that works
    // through position, visibility and alpha alone.
    std::shared_ptr<platform::Image> displayObject() override { return nullptr; }
    std::shared_ptr<platform::ITweenTarget> tweenTarget() override { return nullptr; }

    platform::Point at;
    bool shown = true;
    double opacity = 1;
};

// A marble of the rules whose body starts outside any world (so its position is exact) and whose
// image stands where the body was put.
class FakeMissile final : public IMissileView {
public:
    // The number is taken by incrementing first, so the first marble made prints as M1.
    FakeMissile(int32_t type, platform::Point position) : _type(type), _externalType(type), _number(++_count) {
        _body.addCircle(1, {1, 0, 0, 0.001, 0}, {7, 2});
        _body.setPosition(position);
        _body.setGravityScale(0);
        _body.setBullet(true);
        image.at = position;
    }

    // Listeners are discarded and the id is always 0, so a test cannot wait for an event from this
    // marble.
    platform::ListenerId addEventListener(std::string_view, MissileEventListener) override { return 0; }
    bool removeEventListener(std::string_view, platform::ListenerId) override { return false; }
    void init() override {}
    void reset() override {}

    int32_t type() const override { return _type; }
    // Setting the type overwrites the external type too, whereas setExternalType leaves the real
    // type alone. A temporary disguise therefore ends with the next setType.
    void setType(int32_t type) override { _type = _externalType = type; }
    int32_t externalType() const override { return _externalType; }
    void setExternalType(int32_t type) override { _externalType = type; }
    bool isPlus() const override { return MissileType::isPlusMissile(_type); }
    void switchToNormal() override { setType(MissileType::getNormalFromPlus(_type)); }
    bool isPowerup() const override { return MissileType::isPowerupMissile(_type); }
    // Records the call in a public flag for tests to read, and also changes the body: the filter
    // is zeroed and the bullet flag set in the constructor is cleared.
    void setHeavy() override {
        heavy = true;
        _body.setFilter({0, 0});
        _body.setBullet(false);
    }
    void setMistake() override {}
    bool isMistake() const override { return false; }
    double speed() const override { return 480; }
    int32_t life() const override { return 8; }
    void setLife(int32_t) override {}
    bool isDead() const override { return false; }
    int32_t score() const override { return 2; }
    double radius() const override { return 1; }
    platform::PhysicsBody& body() override { return _body; }
    const platform::PhysicsBody& body() const override { return _body; }
    IMissileImage& view() override { return image; }
    void update() override {}
    double velocityAngle() const override { return angle; }
    std::string toString() const override {
        std::string text = "M";
        text += std::to_string(_number);
        return text;
    }

    // Flying in a direction, in degrees, with the image where the body is.
    void flying(double degrees) { angle = degrees * 3.14159265358979323846 / 180; }

    FakeImage image;
    // In radians, as velocityAngle returns it; flying(180) stores pi.
    double angle = 0;
    bool heavy = false;

private:
    // Shared by all the marbles of the test program, so a number depends on how many were made
    // earlier and is useful for telling marbles apart, not as a fixed value.
    static inline int _count = 0;
    int32_t _type;
    int32_t _externalType;
    int _number;
    platform::PhysicsBody _body;
};

inline std::shared_ptr<FakeMissile> makeMissile(int32_t type, platform::Point position) {
    return std::make_shared<FakeMissile>(type, position);
}

}  // namespace quintavo::test
