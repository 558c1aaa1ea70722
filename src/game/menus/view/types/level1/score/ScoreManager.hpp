#pragma once

#include "game/menus/model/soundmanager/ISoundManagerMenus.hpp"
#include "game/menus/view/types/level1/score/IScoreManager.hpp"
#include "platform/animation/AnimationClock.hpp"
#include "platform/animation/PropertyTarget.hpp"

namespace quintavo {

// The text counts up to the score on the manager's own clock and pulses with each change; the
// hit and combine sounds go through the game's sound service. Without a text field (before init,
// after destroy) points still count, silently and with nothing to show.
class ScoreManager final : public IScoreManager {
public:
    static constexpr int32_t MAX_SOUND_INDEX = 6;
    // The text moves down by its pivot y divided by this.
    static constexpr double PIVOT_Y_SHIFT_DIVISOR = 1.35;

    explicit ScoreManager(std::shared_ptr<ISoundManagerMenus> sounds);

    void init(std::shared_ptr<platform::TextField> scoreTxt, const pugi::xml_node& score) override;
    void add(int32_t points, bool powerupPlayedSound) override;
    int32_t score() const override { return _score; }
    void setMultiplier(double multiplier) override { _multiplier = multiplier; }
    void advanceTime(double time) override { _clock.advanceTime(time); }
    // Stops the clock and forgets the text field.
    void destroy() override;

    double displayedScore() const { return _displayedScore; }
    double scoreSpeedPerSecond() const { return _scoreSpeedPerSecond; }
    double maxScoreAnimDuration() const { return _maxScoreAnimDuration; }
    double enlargeScaleXY() const { return _enlargeScaleXY; }
    double enlargeAnimDuration() const { return _enlargeAnimDuration; }

private:
    void stopAnimations();
    void showDisplayedScore(double value);
    void playSeriesSound(int32_t points, bool powerupPlayedSound);

    std::shared_ptr<ISoundManagerMenus> _sounds;
    std::shared_ptr<platform::TextField> _scoreTxt;
    platform::AnimationClock _clock;
    // The count-up's tween target: the displayed score, rewriting the text at every change.
    std::shared_ptr<platform::PropertyTarget> _displayed = std::make_shared<platform::PropertyTarget>();
    int32_t _score = 0;
    double _displayedScore = 0;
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
