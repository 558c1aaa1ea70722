#pragma once

#include <map>
#include <string>

#include "platform/animation/ITweenTarget.hpp"

namespace quintavo::platform {

// A tween target made of named getter and setter pairs, for plain fields of game objects (a score
// being counted up, a rotation progress). The owner keeps it in a shared_ptr next to the fields its
// accessors read, so that a tween outliving the owner finds the target gone and writes nothing.
class PropertyTarget final : public ITweenTarget {
public:
    // Adds or replaces the property of that name.
    PropertyTarget& define(const std::string& name, std::function<double()> get, std::function<void(double)> set);
    // A property over a double that lives at least as long as this target.
    PropertyTarget& define(const std::string& name, double& field);

    std::optional<TweenProperty> tweenProperty(std::string_view name) override;

private:
    std::map<std::string, TweenProperty, std::less<>> _properties;
};

}  // namespace quintavo::platform
