#pragma once

#include <optional>

#include "game/menus/view/types/level1/out/IOutChecker.hpp"

namespace quintavo {

class OutChecker final : public IOutChecker {
public:
    // Placeholder wiring until the marble pool exists: the marble radius r comes in here.
    explicit OutChecker(double missileRadius);

    void init(platform::Point centerPt, double safeRadius, const platform::Rectangle& playField,
              std::shared_ptr<IOutCheckerView> warning) override;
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
    void stopGlows();

    double _missileRadius;
    platform::Point _center;
    double _safeRadius = 0;
    double _alertDistance = 0;
    double _gameOverDistance = 0;
    platform::Rectangle _field;  // the play field moved in by r on every side
    std::shared_ptr<IOutCheckerView> _view;
    std::optional<MissileList> _missiles;
    MissileList _outer;
    MissileList _onMargin;
    double _maxDistance = 0;
    bool _hit = false;
    bool _checking = true;
    bool _blinking = false;
};

}  // namespace quintavo
