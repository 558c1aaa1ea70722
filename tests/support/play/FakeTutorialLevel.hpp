/*
 * Logs the tutorial's calls in one list, so a test can check their order across methods.
 * Completions are stored and not called; the test calls them when the tutorial step should end.
 * The boolean answers come from fields set beforehand, apart from `onMissileOnCannon`, which
 * always says true. `destroy` is logged like the rest and clears nothing.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/menus/view/types/level1/tutorial/ITutorialLevel.hpp"
#include "helpers/NumberText.hpp"

namespace quintavo::test {

// The tutorial as a recorder: each call as a line ("onMissileShot 12", "onPowerAppear 7 40 700"),
// answers set by the test, and the completions it was given, for the test to call.
class FakeTutorialLevel final : public ITutorialLevel {
public:
    void init(std::shared_ptr<platform::DisplayObjectContainer>, const pugi::xml_node&,
              const platform::Rectangle& area) override {
        shootingArea = area;
        calls.push_back("init");
    }
    bool onRoundStart(std::function<void()> onComplete) override {
        calls.push_back("onRoundStart");
        // Stored whatever the answer is; a later round start replaces it.
        roundStartDone = std::move(onComplete);
        return answerRoundStart;
    }
    void onMissileSwitch() override { calls.push_back("onMissileSwitch"); }
    bool onPowerAppear(std::function<void(double, double)> onComplete, int32_t type, double x, double y) override {
        // `std::to_string` would write a double as "40.000000", hence the separate helper for the
        // coordinates.
        calls.push_back("onPowerAppear " + std::to_string(type) + " " + numberToText(x) + " " + numberToText(y));
        powerAppearDone = std::move(onComplete);
        return answerPowerAppear;
    }
    void onPowerUsed(int32_t type) override { calls.push_back("onPowerUsed " + std::to_string(type)); }
    void onMissileShot(int32_t type) override { calls.push_back("onMissileShot " + std::to_string(type)); }
    bool onMissileOnCannon(int32_t type) override {
        calls.push_back("onMissileOnCannon " + std::to_string(type));
        return true;
    }
    void onMiss() override { calls.push_back("onMiss"); }
    bool firstIsDone() const override { return firstDone; }
    // Summed and not logged, so frequent ticks do not crowd the other lines in `calls`.
    void advanceTime(double time) override { advanced += time; }
    void destroy() override { calls.push_back("destroy"); }

    std::vector<std::string> calls;
    bool firstDone = true;
    bool answerRoundStart = false;
    bool answerPowerAppear = false;
    // Empty until `onRoundStart` has been called, and calling an empty `std::function` throws.
    std::function<void()> roundStartDone;
    std::function<void(double, double)> powerAppearDone;
    platform::Rectangle shootingArea;
    double advanced = 0;
};

}  // namespace quintavo::test
