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
    if (targets.empty()) return;
    if (const auto container = _container.lock()) container->addChild(_stroke);
    for (size_t i = 0; i < targets.size(); ++i) {
        auto bolt = std::make_shared<platform::LightningBolt>(from, targets[i], BOLT_COLOR,
                                                              platform::LightningStyle::discharge(), _scale, _random);
        bolt->setAlpha(0);
        scheduleBolt(bolt, _delay + static_cast<double>(i) * _duration);
    }
    _clock.delayCall([this] { cleanUp(); }, _delay + static_cast<double>(targets.size() + 2) * _duration);
}

// The clock's tweens keep the bolt alive until it has gone out.
void AnimationRadius::scheduleBolt(const std::shared_ptr<platform::LightningBolt>& bolt, double schedule) {
    const std::weak_ptr<platform::LightningBolt> weak = bolt;
    _clock.tween(bolt, _duration)->fadeTo(1).setDelay(FADE_IN_STAGGER * schedule).onStart([this, weak] {
        if (const auto shown = weak.lock()) _active.push_back(shown);
    });
    _clock.tween(bolt, _duration)->fadeTo(0).setDelay(schedule + _duration).onComplete([this, weak] {
        if (const auto shown = weak.lock()) retire(shown.get());
    });
}

void AnimationRadius::retire(const platform::LightningBolt* bolt) {
    std::erase_if(_active, [bolt](const auto& active) { return active.get() == bolt; });
    if (_active.empty()) _stroke->clear();
}

void AnimationRadius::advanceTime(double time) {
    _clock.advanceTime(time);
    if (_active.empty()) return;
    _stroke->clear();
    for (const auto& bolt : _active) bolt->drawInto(*_stroke);
}

void AnimationRadius::cleanUp() {
    _active.clear();
    _stroke->clear();
    _stroke->removeFromParent();
}

void AnimationRadius::destroy() {
    _clock.purge();
    cleanUp();
    _container.reset();
}

}  // namespace quintavo
