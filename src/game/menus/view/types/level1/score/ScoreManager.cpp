#include "game/menus/view/types/level1/score/ScoreManager.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "helpers/NumberText.hpp"

namespace quintavo {

void ScoreManager::init(std::shared_ptr<IScoreView> scoreTxt, const pugi::xml_node& score) {
    _view = std::move(scoreTxt);
    _view->prepare();
    _multiplier = 1;
    _score = 0;
    _view->showScore(0);
    _scoreSpeedPerSecond = score.attribute("scoreSpeedPerSecond").as_double(0);
    _maxScoreAnimDuration = score.attribute("maxScoreAnimDuration").as_double(0);
    _enlargeScaleXY = score.attribute("enlargeScaleXY").as_double(0);
    _enlargeAnimDuration = score.attribute("enlargeAnimDuration").as_double(0);
}

void ScoreManager::add(int32_t points, bool powerupPlayedSound) {
    if (!_view) return;
    _view->stopAll();
    _score += toInt32(std::floor(points * _multiplier + 0.5));
    const double displayed = _view->displayedScore();
    if (_score != displayed) {
        // A speed of 0 makes the count-up last its longest.
        const double bySpeed = _scoreSpeedPerSecond > 0 ? (_score - displayed) / _scoreSpeedPerSecond
                                                        : std::numeric_limits<double>::infinity();
        _view->countUp(_score, std::min(_maxScoreAnimDuration, bySpeed));
        _view->pulse(_enlargeScaleXY, _enlargeAnimDuration);
    }
    playSeriesSound(points, powerupPlayedSound);
    _previousPoints = points;
}

void ScoreManager::playSeriesSound(int32_t points, bool powerupPlayedSound) {
    if (points == 0) {
        _hitIndex = _previousPoints == 0 ? std::min(_hitIndex + 1, MAX_SOUND_INDEX) : 1;
        _view->playSound("hit" + std::to_string(_hitIndex));
    } else if (!powerupPlayedSound) {
        _combineIndex = _previousPoints != 0 ? std::min(_combineIndex + 1, MAX_SOUND_INDEX) : 1;
        _view->playSound("combine" + std::to_string(_combineIndex));
    }
}

void ScoreManager::advanceTime(double time) {
    if (_view) _view->advance(time);
}

void ScoreManager::destroy() {
    if (_view) _view->stopAll();
    _view.reset();
}

}  // namespace quintavo
