/*
 * Judges cluster marbles by their distance from the centre of the safe zone. A feed replaces the
 * list, starts the glow on marbles far enough out and picks the warning's state. Between feeds,
 * advanceTime retests just those outer marbles against the play field, working out _hit afresh on
 * each judging tick, while _onMargin gathers marbles until the next feed or destroy. playWrongAnim
 * ends the judging and starts the lost-game tweens; destroy makes judging possible again.
 */
#include "game/menus/view/types/level1/out/OutChecker.hpp"

#include <algorithm>

namespace quintavo {

namespace {
constexpr int ENDLESS = 0;
}  // namespace

OutChecker::OutChecker(std::shared_ptr<IMissileViewFactory> missileViewFactory)
    : _missileViewFactory(std::move(missileViewFactory)) {}

void OutChecker::init(platform::Point centerPt, double safeRadius, const platform::Rectangle& playField,
                      std::shared_ptr<platform::DisplayObject> warning) {
    _center = centerPt;
    _safeRadius = safeRadius;
    const double r = _missileViewFactory->missileRadius();
    // Moving the field in by r lets a marble's centre stand for its whole disc: with r = 10, a
    // field from 0 to 400 becomes 10 to 390, and a centre at 395 means the marble crosses the
    // edge.
    _field = {playField.x + r, playField.y + r, playField.width - 2 * r, playField.height - 2 * r};
    // The old warning's tweens must go while the pointer still names it, as hideWarning below
    // reaches only the new one.
    if (_warning) _clock.removeTweens(_warning);
    _warning = std::move(warning);
    hideWarning();
    // With a safe radius of 200 and r = 10, the glow starts at 190, where a marble touches the
    // zone's edge from inside, and the loss distance is 210, where it lies wholly beyond it.
    _alertDistance = safeRadius - r;
    _gameOverDistance = safeRadius + r;
}

void OutChecker::feed(const MissileList& missiles) {
    // Runs before the lists are replaced, or marbles that left the cluster would keep glowing.
    stopGlows();
    _missiles = missiles;
    _outer.clear();
    _onMargin.clear();
    _maxDistance = 0;
    for (const auto& missile : *_missiles) {
        const double d = distanceOf(*missile);
        if (d < _alertDistance) continue;
        glow(missile);
        _maxDistance = std::max(_maxDistance, d);
        _outer.push_back(missile);
        // One feed puts at most one marble on the margin: the first in list order.
        if (!_hit && d >= _gameOverDistance && outsideField(*missile)) {
            putOnMargin(missile);
            _hit = true;
        }
    }
    // A marble beyond the loss distance but still inside the field makes the frame blink; once one
    // is also outside the field the frame stays lit. If none is that far out, the frame is hidden.
    if (_maxDistance >= _gameOverDistance && !_hit) {
        blinkWarning();
    } else if (_maxDistance >= _gameOverDistance) {
        showWarning();
    } else {
        hideWarning();
    }
}

void OutChecker::advanceTime(double time) {
    // The clock moves before the judging test, so the lost-game tweens keep running after
    // playWrongAnim has ended the judging.
    _clock.advanceTime(time);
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
    if (_hit) showWarning();
}

void OutChecker::playWrongAnim() {
    // The glow also drives the image's alpha and would compete with the fade; stopping it starts
    // each marble from alpha 1.
    stopGlows();
    _checking = false;
    if (!_missiles) return;
    for (const auto& missile : *_missiles) {
        const bool onMargin = std::find(_onMargin.begin(), _onMargin.end(), missile) != _onMargin.end();
        const auto tween = tweenImage(missile, LOST_DURATION);
        if (!tween) continue;
        if (onMargin) {
            tween->scaleTo(LOST_PULSE_SCALE).setReverse(true).setRepeatCount(ENDLESS);
        } else {
            tween->fadeTo(LOST_FADE_ALPHA);
        }
    }
}

void OutChecker::destroy() {
    _clock.purge();
    // The purge took the blink's tween away; a flag left set would make the next blinkWarning
    // return early.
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

std::shared_ptr<platform::Tween> OutChecker::tweenImage(const MissilePtr& missile, double time) {
    auto target = missile->view().tweenTarget();
    return target ? _clock.tween(std::move(target), time) : nullptr;
}

void OutChecker::glow(const MissilePtr& missile) {
    stopGlow(missile);
    if (const auto tween = tweenImage(missile, GLOW_DURATION)) {
        tween->fadeTo(GLOW_ALPHA).setReverse(true).setRepeatCount(ENDLESS);
    }
}

void OutChecker::stopGlow(const MissilePtr& missile) {
    if (const auto target = missile->view().tweenTarget()) _clock.removeTweens(target);
    // Removing a tween leaves the alpha wherever the glow had brought it.
    missile->view().setAlpha(1);
}

void OutChecker::stopGlows() {
    if (_missiles) {
        for (const auto& missile : *_missiles) stopGlow(missile);
    }
    for (const auto& missile : _outer) stopGlow(missile);
}

void OutChecker::blinkWarning() {
    // Repeated feeds may ask for a blink already running; returning here keeps its rhythm instead
    // of jumping back to the start alpha.
    if (!_warning || _blinking) return;
    _blinking = true;
    _warning->setVisible(true);
    _warning->setAlpha(static_cast<float>(BLINK_START_ALPHA));
    _clock.tween(_warning, BLINK_DURATION)->fadeTo(1).setReverse(true).setRepeatCount(ENDLESS);
}

void OutChecker::showWarning() { stopBlink(true); }

void OutChecker::hideWarning() { stopBlink(false); }

void OutChecker::stopBlink(bool shown) {
    _blinking = false;
    if (!_warning) return;
    _clock.removeTweens(_warning);
    _warning->setVisible(shown);
    _warning->setAlpha(shown ? 1.0f : 0.0f);
}

}  // namespace quintavo
