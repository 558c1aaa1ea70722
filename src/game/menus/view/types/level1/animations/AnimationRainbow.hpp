/*
 * The rainbow effect reduced to one sound: `start` does all the work, and the other overrides are
 * empty.
 */
#pragma once

#include <memory>

#include "game/menus/view/types/level1/animations/IAnimationRainbow.hpp"

namespace quintavo {

class ISoundManagerMenus;

// A rainbow marble's landing is only heard.
class AnimationRainbow final : public IAnimationRainbow {
public:
    static constexpr const char* SOUND = "rainbow";

    explicit AnimationRainbow(std::shared_ptr<ISoundManagerMenus> sound) : _sound(std::move(sound)) {}

    void init() override {}
    void start() override;
    // Nothing runs over time here, so advancing the effect changes nothing.
    void advanceTime(double) override {}
    void destroy() override {}

private:
    std::shared_ptr<ISoundManagerMenus> _sound;
};

}  // namespace quintavo
