/*
 * Adds points to the score at once and lets the text on screen catch up. Each add cancels running
 * animations, sums the points, starts a count-up and a pulse on the clock and plays the next sound
 * of the current run. The count-up writes through a named property whose setter redraws the text,
 * so _displayedScore may lag behind _score. A text field must come through init before anything is
 * shown or heard.
 */
#include "game/menus/view/types/level1/score/ScoreManager.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "game/helpers/Helpers.hpp"
#include "helpers/NumberText.hpp"

namespace quintavo {

namespace {
constexpr const char* DISPLAYED_SCORE = "displayedScore";
}  // namespace

ScoreManager::ScoreManager(std::shared_ptr<ISoundManagerMenus> sounds) : _sounds(std::move(sounds)) {
    _displayed->define(DISPLAYED_SCORE, [this] { return _displayedScore; },
                       [this](double value) { showDisplayedScore(value); });
}

void ScoreManager::init(std::shared_ptr<platform::TextField> scoreTxt, const pugi::xml_node& score) {
    // A count-up left over from the previous game would otherwise write its score on the new one.
    stopAnimations();
    _scoreTxt = std::move(scoreTxt);
    _scoreTxt->setTouchable(false);
    _scoreTxt->setVAlign(platform::VAlign::Center);
    _scoreTxt->setHAlign(platform::HAlign::Left);
    _scoreTxt->setPivotY(_scoreTxt->height() / 2);
    _scoreTxt->setX(_scoreTxt->x() + _scoreTxt->pivotX());
    // The text moves down by part of its new pivot: at a height of 54 the pivot y is 27 and the
    // shift is 20.
    _scoreTxt->setY(static_cast<float>(_scoreTxt->y() + _scoreTxt->pivotY() / PIVOT_Y_SHIFT_DIVISOR));
    _multiplier = 1;
    _score = 0;
    showDisplayedScore(0);
    _scoreSpeedPerSecond = score.attribute("scoreSpeedPerSecond").as_double(0);
    _maxScoreAnimDuration = score.attribute("maxScoreAnimDuration").as_double(0);
    _enlargeScaleXY = score.attribute("enlargeScaleXY").as_double(0);
    _enlargeAnimDuration = score.attribute("enlargeAnimDuration").as_double(0);
}

void ScoreManager::add(int32_t points, bool powerupPlayedSound) {
    stopAnimations();
    // Summed as a real number: an int sum past its range would be undefined; toInt32 wraps it.
    _score = toInt32(_score + std::floor(points * _multiplier + 0.5));
    // The score counts whether or not a text shows it (before init, after destroy).
    if (!_scoreTxt) {
        // Returning here also leaves _previousPoints alone, so points added without a text do not
        // touch the sound runs.
        _displayedScore = _score;
        return;
    }
    if (_score != _displayedScore) {
        // A speed of 0 makes the count-up last its longest.
        const double bySpeed = _scoreSpeedPerSecond > 0 ? (_score - _displayedScore) / _scoreSpeedPerSecond
                                                        : std::numeric_limits<double>::infinity();
        // At 100 points a second and a limit of 0.75, a gain of 50 counts for 0.5 seconds and a
        // gain of 200 for 0.75 instead of 2. A falling score gives a negative time and is shown at
        // once.
        const double duration = std::min(_maxScoreAnimDuration, bySpeed);
        if (duration > 0) {
            _clock.tween(_displayed, duration)->animate(DISPLAYED_SCORE, _score);
        } else {
            showDisplayedScore(_score);
        }
        _clock.tween(_scoreTxt, _enlargeAnimDuration)->scaleTo(_enlargeScaleXY).setReverse(true).setRepeatCount(2);
    }
    playSeriesSound(points, powerupPlayedSound);
    _previousPoints = points;
}

void ScoreManager::stopAnimations() {
    _clock.purge();
    // The purge can stop a pulse halfway, which would leave the text enlarged.
    if (_scoreTxt) _scoreTxt->setScale(1);
}

void ScoreManager::showDisplayedScore(double value) {
    _displayedScore = value;
    if (_scoreTxt) Helpers::setScoreOnTextFieldWithSeparator(*_scoreTxt, value);
}

void ScoreManager::playSeriesSound(int32_t points, bool powerupPlayedSound) {
    std::string id;
    if (points == 0) {
        // Misses in a row play hit1 up to hit6, which then repeats; a miss after scored points
        // starts again at hit1.
        _hitIndex = _previousPoints == 0 ? std::min(_hitIndex + 1, MAX_SOUND_INDEX) : 1;
        id = "hit" + std::to_string(_hitIndex);
    } else if (!powerupPlayedSound) {
        _combineIndex = _previousPoints != 0 ? std::min(_combineIndex + 1, MAX_SOUND_INDEX) : 1;
        id = "combine" + std::to_string(_combineIndex);
    }
    if (!id.empty() && _sounds) _sounds->play({id});
}

void ScoreManager::destroy() {
    stopAnimations();
    _scoreTxt.reset();
}

}  // namespace quintavo
