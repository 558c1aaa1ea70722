#pragma once

#include <memory>

#include "platform/animation/AnimationClock.hpp"

namespace quintavo {

// What a screen's dispose does with the parts it ran on its clock (animation handler, clouds,
// count-up): each is taken off the clock and destroyed. Null parts are passed over.
class ScreenParts final {
public:
    ScreenParts() = delete;

    template <class... Parts>
    static void release(platform::AnimationClock* clock, const std::shared_ptr<Parts>&... parts) {
        (releaseOne(clock, parts), ...);
    }

private:
    template <class Part>
    static void releaseOne(platform::AnimationClock* clock, const std::shared_ptr<Part>& part) {
        if (!part) return;
        if (clock != nullptr) clock->remove(part);
        part->destroy();
    }
};

}  // namespace quintavo
