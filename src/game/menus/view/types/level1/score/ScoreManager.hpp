#pragma once

#include "game/menus/view/types/level1/score/IScoreManager.hpp"

namespace quintavo {

class ScoreManager final : public IScoreManager {
public:
    static constexpr int32_t MAX_SOUND_INDEX = 6;

    void init(std::shared_ptr<IScoreView> scoreTxt, const pugi::xml_node& score) override;
    void add(int32_t points, bool powerupPlayedSound) override;
    int32_t score() const override { return _score; }
    void setMultiplier(double multiplier) override { _multiplier = multiplier; }
    void advanceTime(double time) override;
    // Stops the clock and forgets the text field.
    void destroy() override;

    double scoreSpeedPerSecond() const { return _scoreSpeedPerSecond; }
    double maxScoreAnimDuration() const { return _maxScoreAnimDuration; }
    double enlargeScaleXY() const { return _enlargeScaleXY; }
    double enlargeAnimDuration() const { return _enlargeAnimDuration; }

private:
    void playSeriesSound(int32_t points, bool powerupPlayedSound);

    std::shared_ptr<IScoreView> _view;
    int32_t _score = 0;
    double _multiplier = 1;
    double _scoreSpeedPerSecond = 100;
    double _maxScoreAnimDuration = 0.75;
    double _enlargeScaleXY = 1.065;
    double _enlargeAnimDuration = 0.1;
    // The series' sounds climb with a run of misses, or of combinations, and start again after the other.
    int32_t _hitIndex = 0;
    int32_t _combineIndex = 0;
    int32_t _previousPoints = 0;
};

}  // namespace quintavo
