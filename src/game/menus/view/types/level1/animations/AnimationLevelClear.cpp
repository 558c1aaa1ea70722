/*
 * Sends two banners across the screen by chaining tweens on the x coordinate, and calls back when
 * they are through. init() stores each banner's place and width and takes it off the screen;
 * start() schedules the sound, both crossings and the completion on one clock. play() turns a
 * banner's legs into tweens, and putAway() restores it afterwards or when cancel() breaks the
 * crossing off.
 */
#include "game/menus/view/types/level1/animations/AnimationLevelClear.hpp"

#include "game/menus/model/soundmanager/ISoundManagerMenus.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

namespace quintavo {
namespace {

// Where the banners fly in from and out to, in banner widths from their places.
constexpr double OUTSIDE = 1.5;

}  // namespace

AnimationLevelClear::AnimationLevelClear(std::shared_ptr<ISoundManagerMenus> sound) : _sound(std::move(sound)) {
    // For a banner 200 wide placed at x 100, the upper one starts at 400 and its legs end at 150,
    // 100, 90 and -200. Each list adds up to 1.8 s, so the lower banner, 0.2 s later, is out at
    // 2.0 s, ahead of the completion at 2.2 s.
    _upper.legs = {{0.2, 0.25}, {0.2, 0}, {1.2, -0.05}, {0.2, -OUTSIDE}};
    _lower.legs = {{0.2, 0}, {1.4, -0.05}, {0.2, -OUTSIDE}};
}

void AnimationLevelClear::init(std::shared_ptr<platform::DisplayObject> upper,
                               std::shared_ptr<platform::DisplayObject> lower, const pugi::xml_node&) {
    cancel();
    _container.reset();
    // Both banners are later added to the upper one's parent, so the upper banner must be attached
    // when init() runs. Otherwise _container stays empty and play() shows nothing.
    if (upper && upper->parent()) {
        _container = std::static_pointer_cast<platform::DisplayObjectContainer>(upper->parent()->sharedFromThis());
    }
    for (auto [banner, object] : {std::pair{&_upper, upper}, std::pair{&_lower, lower}}) {
        banner->object = object;
        if (!object) continue;
        banner->place = object->x();
        banner->width = object->width();
        object->removeFromParent();
        object->setTouchable(false);
    }
}

void AnimationLevelClear::start(std::function<void()> onComplete, double delay) {
    cancel();
    _clock.delayCall(
        [this] {
            _sound->play({SOUND});
            play(_upper);
        },
        delay);
    _clock.delayCall([this] { play(_lower); }, delay + LOWER_BANNER_DELAY);
    // Scheduled apart from the banners, so the completion comes even when there is no banner or
    // container to show.
    _clock.delayCall([onComplete = std::move(onComplete)] { if (onComplete) onComplete(); },
                     delay + COMPLETION_DELAY);
}

void AnimationLevelClear::play(const Banner& banner) {
    const auto container = _container.lock();
    if (!banner.object || !container) return;
    banner.object->setX(static_cast<float>(banner.place + OUTSIDE * banner.width));
    banner.object->setVisible(true);
    container->addChild(banner.object);
    double begins = 0;
    platform::Tween* last = nullptr;
    for (const Leg& leg : banner.legs) {
        last = _clock.tween(banner.object, leg.seconds).get();
        // Each leg is delayed by the sum of those before it: the upper banner's legs begin at 0,
        // 0.2, 0.4 and 1.6 s.
        last->animate("x", banner.place + leg.widths * banner.width).setDelay(begins);
        begins += leg.seconds;
    }
    // The callback keeps a reference to the banner, so play() must be given a member such as
    // _upper and not a temporary.
    if (last != nullptr) last->onComplete([&banner] { putAway(banner); });
}

void AnimationLevelClear::putAway(const Banner& banner) {
    if (!banner.object) return;
    banner.object->setVisible(false);
    banner.object->setX(static_cast<float>(banner.place));
    banner.object->removeFromParent();
}

// A start while the banners still cross takes them off at once.
void AnimationLevelClear::cancel() {
    // The purge also drops a completion still waiting, so the callback of a start() that is cut
    // short is not called.
    _clock.purge();
    putAway(_upper);
    putAway(_lower);
}

void AnimationLevelClear::destroy() {
    cancel();
    _upper.object.reset();
    _lower.object.reset();
    _container.reset();
}

}  // namespace quintavo
