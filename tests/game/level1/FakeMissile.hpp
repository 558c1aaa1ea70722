#pragma once

#include <memory>
#include <vector>

#include "game/menus/view/types/level1/missile/IMissileView.hpp"
#include "game/menus/view/types/level1/missile/MissileType.hpp"
#include "platform/physics/PhysicsBody.hpp"

namespace quintavo::test {

// A marble of the rules with a body outside any world: its position is exact.
class FakeMissile final : public IMissileView {
public:
    FakeMissile(int32_t type, platform::Point position) : _type(type), _externalType(type) {
        _body.setPosition(position);
    }

    int32_t type() const override { return _type; }
    void setType(int32_t type) override { _type = _externalType = type; }
    int32_t externalType() const override { return _externalType; }
    void setExternalType(int32_t type) override { _externalType = type; }
    bool isPlus() const override { return MissileType::isPlusMissile(_type); }
    void switchToNormal() override { setType(MissileType::getNormalFromPlus(_type)); }
    bool isPowerup() const override { return MissileType::isPowerupMissile(_type); }
    platform::PhysicsBody& body() override { return _body; }
    const platform::PhysicsBody& body() const override { return _body; }

private:
    int32_t _type;
    int32_t _externalType;
    platform::PhysicsBody _body;
};

inline MissilePtr makeMissile(int32_t type, platform::Point position) {
    return std::make_shared<FakeMissile>(type, position);
}

}  // namespace quintavo::test
