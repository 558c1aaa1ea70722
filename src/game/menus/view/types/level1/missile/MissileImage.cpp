/*
 * Hands the marble's image out under its two platform types; both pointers share ownership with
 * the image.
 */
#include "game/menus/view/types/level1/missile/MissileImage.hpp"

namespace quintavo {

std::shared_ptr<platform::Image> MissileImage::displayObject() {
    return std::static_pointer_cast<platform::Image>(sharedFromThis());
}

std::shared_ptr<platform::ITweenTarget> MissileImage::tweenTarget() { return sharedFromThis(); }

}  // namespace quintavo
