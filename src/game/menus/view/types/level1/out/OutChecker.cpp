#include "game/menus/view/types/level1/out/OutChecker.hpp"

#include <algorithm>

namespace quintavo {

OutChecker::OutChecker(double missileRadius) : _missileRadius(missileRadius) {}

void OutChecker::init(platform::Point centerPt, double safeRadius, const platform::Rectangle& playField,
                      std::shared_ptr<IOutCheckerView> warning) {
    _center = centerPt;
    _safeRadius = safeRadius;
    const double r = _missileRadius;
    _field = {playField.x + r, playField.y + r, playField.width - 2 * r, playField.height - 2 * r};
    _view = std::move(warning);
    if (_view) _view->hideWarning();
    _blinking = false;
    _alertDistance = safeRadius - r;
    _gameOverDistance = safeRadius + r;
}

void OutChecker::feed(const MissileList& missiles) {
    stopGlows();
    _missiles = missiles;
    _outer.clear();
    _onMargin.clear();
    _maxDistance = 0;
    for (const auto& missile : *_missiles) {
        const double d = distanceOf(*missile);
        if (d < _alertDistance) continue;
        if (_view) _view->glow(*missile);
        _maxDistance = std::max(_maxDistance, d);
        _outer.push_back(missile);
        // One feed puts at most one marble on the margin: the first in list order.
        if (!_hit && d >= _gameOverDistance && outsideField(*missile)) {
            putOnMargin(missile);
            _hit = true;
        }
    }
    if (!_view) return;
    if (_maxDistance >= _gameOverDistance && !_hit) {
        if (!_blinking) _view->blinkWarning();
        _blinking = true;
    } else if (_maxDistance >= _gameOverDistance) {
        _view->showWarning();
        _blinking = false;
    } else {
        _view->hideWarning();
        _blinking = false;
    }
}

void OutChecker::advanceTime(double time) {
    if (_view) _view->advance(time);
    if (!_checking || !_missiles) return;
    _hit = false;
    if (_maxDistance >= _gameOverDistance) {
        // The cluster turns about the centre: distances stay, only the test against the field changes.
        for (const auto& missile : _outer) {
            if (distanceOf(*missile) >= _gameOverDistance && outsideField(*missile)) {
                putOnMargin(missile);
                _hit = true;
            }
        }
    }
    if (_hit && _view) {
        _view->showWarning();
        _blinking = false;
    }
}

void OutChecker::playWrongAnim() {
    stopGlows();
    _checking = false;
    if (!_missiles || !_view) return;
    for (const auto& missile : *_missiles) {
        const bool onMargin = std::find(_onMargin.begin(), _onMargin.end(), missile) != _onMargin.end();
        if (onMargin) {
            _view->pulse(*missile);
        } else {
            _view->fade(*missile);
        }
    }
}

void OutChecker::destroy() {
    if (_view) _view->stopAll();
    _blinking = false;
    _missiles.reset();
    _outer.clear();
    _onMargin.clear();
    _maxDistance = 0;
    _hit = false;
    _checking = true;
}

double OutChecker::distanceOf(const IMissileView& missile) const {
    return platform::Point::distance(missile.body().position(), _center);
}

bool OutChecker::outsideField(const IMissileView& missile) const { return !_field.contains(missile.body().position()); }

void OutChecker::putOnMargin(const MissilePtr& missile) {
    // A marble found again by a later tick stands on the margin once.
    if (std::find(_onMargin.begin(), _onMargin.end(), missile) == _onMargin.end()) _onMargin.push_back(missile);
}

void OutChecker::stopGlows() {
    if (!_view) return;
    if (_missiles) {
        for (const auto& missile : *_missiles) _view->stopGlow(*missile);
    }
    for (const auto& missile : _outer) _view->stopGlow(*missile);
}

}  // namespace quintavo
