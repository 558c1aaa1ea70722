/*
 * Plays an explosion clip at a given point and shakes the hills, with both driven by tweens on one
 * private clock. init() records the resting places, detaches the clip and reads the timing from
 * XML; start() then fires the explosion at once and the shake after the configured delay. It can
 * be started again at any moment, since each start first empties the clock.
 */
#include "game/menus/view/types/level1/animations/AnimationBomb.hpp"

#include <cmath>

#include "game/menus/model/soundmanager/ISoundManagerMenus.hpp"
#include "platform/animation/PropertyTarget.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/MovieClip.hpp"

namespace quintavo {

AnimationBomb::AnimationBomb(std::shared_ptr<ISoundManagerMenus> sound) : _sound(std::move(sound)) {}

void AnimationBomb::init(const std::vector<std::shared_ptr<platform::DisplayObject>>& hills,
                         std::shared_ptr<platform::MovieClip> explosion, double scaleXY, const pugi::xml_node& bomb) {
    _clock.purge();
    _hills.clear();
    _hillPlaces.clear();
    for (const auto& hill : hills) {
        // Null hills are skipped in both lists, which keeps _hills and _hillPlaces matched by
        // index. The hills after a gap move up one row in SHAKES.
        if (!hill) continue;
        hill->setTouchable(false);
        _hills.push_back(hill);
        _hillPlaces.push_back(hill->x());
    }
    _explosion = std::move(explosion);
    _explosionContainer.reset();
    if (_explosion) {
        if (auto* parent = _explosion->parent()) {
            _explosionContainer = std::static_pointer_cast<platform::DisplayObjectContainer>(parent->sharedFromThis());
        }
        _explosion->removeFromParent();
        _explosion->setTouchable(false);
        _frame = std::make_shared<platform::PropertyTarget>();
        // The accessors hold the clip by plain pointer. That works because explode() tweens _frame
        // only while _explosion is held, and init() and destroy() purge the clock before letting
        // the clip go.
        _frame->define(
            "frame", [clip = _explosion.get()] { return static_cast<double>(clip->currentFrame()); },
            [clip = _explosion.get()](double frame) { clip->setCurrentFrame(static_cast<int>(std::floor(frame))); });
    }
    _appScale = scaleXY;
    // The scale stretches time as well as distance: a duration of 0.1 at scale 2 gives legs of 0.2
    // s. A missing attribute reads as 0.
    _legDuration = bomb.attribute("duration").as_double() * scaleXY;
    _transition = bomb.attribute("transition").as_string();
    _delay = bomb.attribute("delay").as_double();
}

void AnimationBomb::start(double x, double y) {
    _clock.purge();  // a shake or an explosion still running stops where it stands
    _clock.delayCall([this] { shakeHills(); }, _delay);
    explode(x, y);
}

void AnimationBomb::shakeHills() {
    for (size_t i = 0; i < _hills.size() && i < std::size(SHAKES); ++i) {
        for (int leg = 0; leg < 3; ++leg) {
            // All three legs are queued now and kept apart by their delays. At scale 2 the first
            // hill, resting at x 100, goes to 106, then 96, then back to 100.
            _clock.tween(_hills[i], _legDuration, _transition)
                ->animate("x", _hillPlaces[i] + SHAKES[i][leg] * _appScale)
                .setDelay(_legDuration * leg);
        }
    }
}

void AnimationBomb::explode(double x, double y) {
    _sound->play({SOUND});
    const auto container = _explosionContainer.lock();
    // Without a clip or a living container the bomb is still heard and the hills still shake.
    if (!_explosion || !container) return;
    _explosion->setPosition(static_cast<float>(x), static_cast<float>(y));
    // A clip cut short by start() is still on screen, as the purge dropped the callback that
    // removes it; it is simply moved, rewound and used again.
    container->addChild(_explosion);
    _explosion->stop();  // rewinds to the first frame
    // The tween steps the stopped clip, so it keeps time with this clock. Ten frames run from 0 to
    // 9, and a value of 4.7 shows frame 4.
    _clock.tween(_frame, _explosion->totalTime())
        ->animate("frame", _explosion->numFrames() - 1)
        .onComplete([clip = _explosion] { clip->removeFromParent(); });
}

void AnimationBomb::destroy() {
    _clock.purge();
    if (_explosion) _explosion->removeFromParent();
    _hills.clear();
    _hillPlaces.clear();
    _explosion.reset();
    _frame.reset();
    _explosionContainer.reset();
}

}  // namespace quintavo
