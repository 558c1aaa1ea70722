#pragma once

#include <memory>

#include "platform/animation/PropertyTarget.hpp"

namespace quintavo::platform::animation_test {

// A target with the usual display properties as plain fields.
struct Sprite {
    double x = 0, y = 0, alpha = 1, scaleX = 1, scaleY = 1;
    std::shared_ptr<PropertyTarget> target = std::make_shared<PropertyTarget>();

    Sprite() {
        target->define("x", x).define("y", y).define("alpha", alpha).define("scaleX", scaleX).define("scaleY", scaleY);
    }
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;
};

}  // namespace quintavo::platform::animation_test
