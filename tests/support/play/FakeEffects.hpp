/*
 * Replaces the visual effects with plain records that a test reads through public fields. Most of
 * them just log their starts and add up the time given to `advanceTime`. Two also answer the play:
 * the level-clear effect counts its time down and then calls the completion, and the wheel entry
 * returns a duration. Nothing runs on a clock of its own, so time passes here only when
 * `advanceTime` is called.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/menus/view/types/level1/animations/IAnimationBomb.hpp"
#include "game/menus/view/types/level1/animations/IAnimationEnterOnWheel.hpp"
#include "game/menus/view/types/level1/animations/IAnimationLevelClear.hpp"
#include "game/menus/view/types/level1/animations/IAnimationRadius.hpp"
#include "game/menus/view/types/level1/animations/IAnimationRainbow.hpp"
#include "game/menus/view/types/level1/animations/IMissileDyingAnimation.hpp"
#include "game/menus/view/types/level1/animations/IMissileTailAnimation.hpp"

// Recording stand-ins for the play's effects: each keeps what it was started with and how far it
// was advanced, and keeps the promises the play relies on without drawing anything.
namespace quintavo::test {

class FakeAnimationBomb final : public IAnimationBomb {
public:
    void init(const std::vector<std::shared_ptr<platform::DisplayObject>>& hillObjects,
              std::shared_ptr<platform::MovieClip>, double, const pugi::xml_node&) override {
        // A later `init` replaces this list, while `starts` and the counters carry on.
        hills = hillObjects;
    }
    void start(double x, double y) override { starts.push_back({x, y}); }
    void advanceTime(double time) override { advanced += time; }
    void destroy() override { ++destroyed; }

    std::vector<std::shared_ptr<platform::DisplayObject>> hills;
    std::vector<platform::Point> starts;
    double advanced = 0;
    int destroyed = 0;
};

class FakeAnimationRadius final : public IAnimationRadius {
public:
    // One start with its origin and its own copy of the targets, so the record holds even if the
    // caller changes its list later.
    struct Start {
        platform::Point from;
        std::vector<platform::Point> targets;
    };
    void init(std::shared_ptr<platform::DisplayObjectContainer>, double, const pugi::xml_node&) override {}
    void start(platform::Point from, const std::vector<platform::Point>& targets) override {
        starts.push_back({from, targets});
    }
    void advanceTime(double time) override { advanced += time; }
    void destroy() override { ++destroyed; }

    std::vector<Start> starts;
    double advanced = 0;
    int destroyed = 0;
};

class FakeAnimationRainbow final : public IAnimationRainbow {
public:
    void init() override {}
    void start() override { ++starts; }
    void advanceTime(double time) override { advanced += time; }
    void destroy() override { ++destroyed; }

    // A count is enough, as `start` takes no arguments.
    int starts = 0;
    double advanced = 0;
    int destroyed = 0;
};

// Calls its completion once, delay + 2.2 s of advancing after start.
class FakeAnimationLevelClear final : public IAnimationLevelClear {
public:
    static constexpr double DURATION = 2.2;

    void init(std::shared_ptr<platform::DisplayObject>, std::shared_ptr<platform::DisplayObject>,
              const pugi::xml_node&) override {}
    // C++ picks a default argument by the static type of the object, so the default is repeated
    // here for calls made directly on the fake. A start during a countdown replaces the waiting
    // completion and begins the time anew.
    void start(std::function<void()> onComplete, double delay = DEFAULT_DELAY) override {
        _onComplete = std::move(onComplete);
        _left = delay + DURATION;
        ++starts;
    }
    void advanceTime(double time) override {
        // Without a waiting completion the time is ignored, which is what keeps a finished effect
        // from calling twice.
        if (!_onComplete) return;
        _left -= time;
        // With a delay of 0.5 the countdown begins at 2.7; advancing by 2 leaves 0.7, and
        // advancing by 1 more passes zero and calls.
        if (_left > 0) return;
        auto call = std::move(_onComplete);
        // Cleared before the call, because a moved-from function has no specified state and
        // because the completion may call `start` again; clearing afterwards would wipe out that
        // new completion.
        _onComplete = nullptr;
        call();
    }
    // Drops the completion uncalled, along with whatever it captured.
    void destroy() override { _onComplete = nullptr; }

    int starts = 0;

private:
    std::function<void()> _onComplete;
    double _left = 0;
};

// Moves nothing, so every image is in place at once; answers `duration`.
class FakeAnimationEnterOnWheel final : public IAnimationEnterOnWheel {
public:
    void init() override {}
    double start(const MissileList& missiles, platform::AnimationClock&) override {
        // Just the number of marbles is kept, one entry per start; the marbles and the clock are
        // left untouched.
        entered.push_back(missiles.size());
        return duration;
    }
    void destroy() override {}

    double duration = 0.5;
    std::vector<size_t> entered;
};

class FakeMissileTailAnimation final : public IMissileTailAnimation {
public:
    void init(std::shared_ptr<platform::DisplayObjectContainer>, std::shared_ptr<platform::ParticleSystem>) override {}
    void startWith(std::shared_ptr<platform::DisplayObject> target, uint32_t color) override {
        // Shares ownership of the target until `stop` or the next start, so a null `following`
        // means that no tail is attached.
        following = std::move(target);
        colors.push_back(color);
    }
    void stop() override {
        following.reset();
        ++stops;
    }
    void advanceTime(double time) override { advanced += time; }
    void destroy() override {}

    std::shared_ptr<platform::DisplayObject> following;
    std::vector<uint32_t> colors;
    int stops = 0;
    double advanced = 0;
};

class FakeMissileDyingAnimation final : public IMissileDyingAnimation {
public:
    struct Start {
        std::shared_ptr<platform::DisplayObject> target;
        uint32_t color;
        double emissionTime;
    };
    void init(std::shared_ptr<platform::DisplayObjectContainer>, std::shared_ptr<platform::ParticleSystem>) override {}
    void startWith(std::shared_ptr<platform::DisplayObject> target, uint32_t color,
                   double emissionTime = DEFAULT_EMISSION_TIME) override {
        // The record keeps its target alive after the play lets go of it, and `stop` does not
        // remove it.
        starts.push_back({std::move(target), color, emissionTime});
    }
    void stop() override { ++stops; }
    void advanceTime(double time) override { advanced += time; }
    void destroy() override {}

    std::vector<Start> starts;
    int stops = 0;
    double advanced = 0;
};

}  // namespace quintavo::test
