/*
 * Replaces the marble pool and the screen scale with fixed values, so that tests can choose a
 * radius or a scale directly.
 */
#pragma once

#include <memory>
#include <vector>

#include "FakeMissile.hpp"
#include "core/model/resolutionmatcher/IResolutionMatcher.hpp"
#include "game/menus/view/types/level1/missile/IMissileViewFactory.hpp"

namespace quintavo::test {

// A marble pool of a chosen radius that hands out rule-only marbles.
class FixedRadiusPool final : public IMissileViewFactory {
public:
    explicit FixedRadiusPool(double radius) : _radius(radius) {}

    void init(const std::vector<std::shared_ptr<platform::Texture>>&, int32_t) override {}
    // Makes a new marble per call; returned ones are dropped without reuse, so a test never meets
    // the state of an earlier marble.
    MissilePtr getMissile(int32_t type) override { return makeMissile(type, {}); }
    void returnMissile(const MissilePtr&) override {}
    double missileRadius() const override { return _radius; }
    // Derived from the remaining life, counting down from 8: life 8 means no wall hit yet, life 5
    // means three.
    int32_t getHitWallCount(const IMissileView& missile) const override { return 8 - missile.life(); }
    void destroy() override {}

private:
    double _radius;
};

class FixedScale final : public IResolutionMatcher {
public:
    explicit FixedScale(double scaleXY) : _scaleXY(scaleXY) {}

    // Constant, whatever scale was chosen.
    LayoutPoint bestResolutionPt() const override { return {320, 480}; }
    double scaleX() const override { return _scaleXY; }
    double scaleY() const override { return _scaleXY; }
    double scaleXY() const override { return _scaleXY; }

private:
    double _scaleXY;
};

}  // namespace quintavo::test
