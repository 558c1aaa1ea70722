#pragma once

#include <memory>
#include <optional>

#include "game/menus/view/types/level1/missile/IMissileViewFactory.hpp"
#include "game/menus/view/types/level1/out/IOutChecker.hpp"
#include "platform/animation/AnimationClock.hpp"

namespace quintavo {

// Runs the marbles' glow and the warning frame's blink on its own clock.
class OutChecker final : public IOutChecker {
public:
    static constexpr double GLOW_ALPHA = 0.5;
    static constexpr double GLOW_DURATION = 0.9;
    static constexpr double BLINK_START_ALPHA = 0.2;
    static constexpr double BLINK_DURATION = 0.5;
    static constexpr double LOST_DURATION = 0.33;
    static constexpr double LOST_FADE_ALPHA = 0.5;
    static constexpr double LOST_PULSE_SCALE = 1.25;

    // The marble pool gives the marble radius r, read at each init: the pool fixes it per game.
    explicit OutChecker(std::shared_ptr<IMissileViewFactory> missileViewFactory);

    void init(platform::Point centerPt, double safeRadius, const platform::Rectangle& playField,
              std::shared_ptr<platform::DisplayObject> warning) override;
    void feed(const MissileList& missiles) override;
    void playWrongAnim() override;
    bool missileHitMargins() const override { return _hit; }
    const MissileList& missilesOnMargin() const override { return _onMargin; }
    void advanceTime(double time) override;
    // Ready for the next wave: nothing judged until the next feed. The warning keeps its state.
    void destroy() override;

    double alertDistance() const { return _alertDistance; }
    double gameOverDistance() const { return _gameOverDistance; }

private:
    double distanceOf(const IMissileView& missile) const;
    bool outsideField(const IMissileView& missile) const;
    void putOnMargin(const MissilePtr& missile);
    // A tween of the marble's image on the judge's clock; none for an image that tweens cannot move.
    std::shared_ptr<platform::Tween> tweenImage(const MissilePtr& missile, double time);
    void glow(const MissilePtr& missile);
    void stopGlow(const MissilePtr& missile);
    void stopGlows();
    void blinkWarning();
    // Blink stopped: shown at alpha 1, or hidden at alpha 0.
    void showWarning();
    void hideWarning();
    void stopBlink(bool shown);

    std::shared_ptr<IMissileViewFactory> _missileViewFactory;
    platform::Point _center;
    double _safeRadius = 0;
    double _alertDistance = 0;
    double _gameOverDistance = 0;
    platform::Rectangle _field;  // the play field moved in by r on every side
    std::shared_ptr<platform::DisplayObject> _warning;
    platform::AnimationClock _clock;
    std::optional<MissileList> _missiles;
    MissileList _outer;
    MissileList _onMargin;
    double _maxDistance = 0;
    bool _hit = false;
    bool _checking = true;
    bool _blinking = false;
};

}  // namespace quintavo
