/*
 * Draws lightning bolts from one point to a list of targets, one after another, all into a single
 * shared mesh. start() creates the bolts and schedules their fades on the clock; show() moves a
 * bolt into _active when its fade-in begins, and retire() drops it once it has faded out.
 * advanceTime() redraws the active bolts on every step, and a final cleanUp() takes the mesh off
 * the screen.
 */
#include "game/menus/view/types/level1/animations/AnimationRadius.hpp"

#include <algorithm>

#include "game/menus/model/soundmanager/ISoundManagerMenus.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Mesh.hpp"

namespace quintavo {

AnimationRadius::AnimationRadius(std::shared_ptr<ISoundManagerMenus> sound, platform::LightningBolt::Random random)
    : _sound(std::move(sound)), _random(std::move(random)), _stroke(platform::Mesh::create()) {
    _stroke->setTouchable(false);
}

void AnimationRadius::init(std::shared_ptr<platform::DisplayObjectContainer> container, double scaleXY,
                           const pugi::xml_node& radius) {
    // Held weakly, so the animation does not keep the container alive.
    _container = container;
    _scale = scaleXY;
    _delay = radius.attribute("delay").as_double();
    _duration = radius.attribute("duration").as_double();
    _clock.purge();
    cleanUp();
}

void AnimationRadius::start(platform::Point from, const std::vector<platform::Point>& targets) {
    _clock.purge();
    cleanUp();
    _sound->play({SOUND});
    // With no targets the sound still plays, but nothing is added to the screen.
    if (targets.empty()) return;
    if (const auto container = _container.lock()) container->addChild(_stroke);
    for (size_t i = 0; i < targets.size(); ++i) {
        auto bolt = std::make_shared<platform::LightningBolt>(from, targets[i], BOLT_COLOR,
                                                              platform::LightningStyle::discharge(), _scale, _random);
        bolt->setAlpha(0);
        // Each target is due one duration after the one before. With a delay of 1 and a duration
        // of 0.2, the third is due at 1.4, starts fading out at 1.6 and is gone at 1.8.
        scheduleBolt(bolt, _delay + static_cast<double>(i) * _duration);
        _bolts.push_back(std::move(bolt));
    }
    // Two extra durations leave room for the last bolt: for three targets in the same example this
    // fires at 1 + 5 * 0.2 = 2.0, one duration after the last fade-out ends.
    _clock.delayCall([this] { cleanUp(); }, _delay + static_cast<double>(targets.size() + 2) * _duration);
}

// The callbacks name the bolt by its address only, and look it up among the bolts still held.
void AnimationRadius::scheduleBolt(const std::shared_ptr<platform::LightningBolt>& bolt, double schedule) {
    const platform::LightningBolt* key = bolt.get();
    _clock.tween(bolt, _duration)->fadeTo(1).setDelay(FADE_IN_STAGGER * schedule).onStart([this, key] { show(key); });
    _clock.tween(bolt, _duration)->fadeTo(0).setDelay(schedule + _duration).onComplete([this, key] { retire(key); });
}

void AnimationRadius::show(const platform::LightningBolt* bolt) {
    const auto held = std::find_if(_bolts.begin(), _bolts.end(), [bolt](const auto& b) { return b.get() == bolt; });
    // The bolt now has a share in both lists, so retire() has to erase it from both to let it go.
    if (held != _bolts.end()) _active.push_back(*held);
}

void AnimationRadius::retire(const platform::LightningBolt* bolt) {
    const auto same = [bolt](const auto& other) { return other.get() == bolt; };
    std::erase_if(_active, same);
    std::erase_if(_bolts, same);
    // advanceTime() returns early when nothing is active, so the last bolt's drawing has to be
    // wiped here or it would stay on screen.
    if (_active.empty()) _stroke->clear();
}

void AnimationRadius::advanceTime(double time) {
    // The clock runs first, so bolts that start or end in this step, and their new alpha, count in
    // the drawing below. The mesh is then emptied before redrawing, as the bolts would otherwise
    // pile up from step to step.
    _clock.advanceTime(time);
    if (_active.empty()) return;
    _stroke->clear();
    for (const auto& bolt : _active) bolt->drawInto(*_stroke);
}

// Leaves the mesh itself in place for the next start(). Callers that break off a run purge the
// clock first, so no fade goes on for a dropped bolt.
void AnimationRadius::cleanUp() {
    _active.clear();
    _bolts.clear();
    _stroke->clear();
    _stroke->removeFromParent();
}

void AnimationRadius::destroy() {
    _clock.purge();
    cleanUp();
    _container.reset();
}

}  // namespace quintavo
