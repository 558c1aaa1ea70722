#include "game/menus/view/types/level1/missile/MissileImage.hpp"

namespace quintavo {

std::shared_ptr<platform::Image> MissileImage::displayObject() {
    return std::static_pointer_cast<platform::Image>(sharedFromThis());
}

std::shared_ptr<platform::ITweenTarget> MissileImage::tweenTarget() {
    return {sharedFromThis(), static_cast<platform::ITweenTarget*>(this)};
}

std::optional<platform::TweenProperty> MissileImage::tweenProperty(std::string_view name) {
    using Getter = float (DisplayObject::*)() const;
    using Setter = void (DisplayObject::*)(float);
    struct Access {
        std::string_view name;
        Getter get;
        Setter set;
    };
    static constexpr Access ACCESS[]{
        {"x", &DisplayObject::x, &DisplayObject::setX},
        {"y", &DisplayObject::y, &DisplayObject::setY},
        {"scaleX", &DisplayObject::scaleX, &DisplayObject::setScaleX},
        {"scaleY", &DisplayObject::scaleY, &DisplayObject::setScaleY},
        {"alpha", &DisplayObject::alpha, &DisplayObject::setAlpha},
        {"rotation", &DisplayObject::rotation, &DisplayObject::setRotation},
    };
    for (const Access& access : ACCESS) {
        if (access.name != name) continue;
        DisplayObject* self = this;
        return platform::TweenProperty{[self, get = access.get] { return static_cast<double>((self->*get)()); },
                                       [self, set = access.set](double value) {
                                           (self->*set)(static_cast<float>(value));
                                       }};
    }
    return std::nullopt;
}

}  // namespace quintavo
