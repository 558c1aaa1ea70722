/*
 * Stores accessor pairs in a map by name and hands them out to tweens on request.
 */
#include "platform/animation/PropertyTarget.hpp"

namespace quintavo::platform {

PropertyTarget& PropertyTarget::define(const std::string& name, std::function<double()> get,
                                       std::function<void(double)> set) {
    _properties[name] = TweenProperty{std::move(get), std::move(set)};
    return *this;
}

PropertyTarget& PropertyTarget::define(const std::string& name, double& field) {
    // Both lambdas refer to the field itself, so it must not move or die while they can be called.
    return define(name, [&field] { return field; }, [&field](double value) { field = value; });
}

std::optional<TweenProperty> PropertyTarget::tweenProperty(std::string_view name) {
    auto found = _properties.find(name);
    if (found == _properties.end()) return std::nullopt;
    // Returns a copy, so redefining a property does not reach a tween that has already resolved
    // it.
    return found->second;
}

}  // namespace quintavo::platform
