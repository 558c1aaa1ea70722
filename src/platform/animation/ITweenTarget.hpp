#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace quintavo::platform {

// Read and write access to one numeric property of a tween target.
struct TweenProperty {
    std::function<double()> get;
    std::function<void(double)> set;
};

// An object whose numeric properties tweens can animate by name ("x", "alpha", a field of a game
// object...). A tween resolves each property once, when it begins, and holds the target weakly: the
// accessors may refer to the target itself, and are only called while the target lives.
class ITweenTarget {
public:
    virtual ~ITweenTarget() = default;
    // The accessors of the property, or nothing for a name the target does not have.
    virtual std::optional<TweenProperty> tweenProperty(std::string_view name) = 0;
};

}  // namespace quintavo::platform
