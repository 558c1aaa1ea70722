#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/particles/ParticleConfig.hpp"

namespace pugi {
class xml_node;
}  // namespace pugi

namespace quintavo::platform {

// Reads the common particle-emitter XML (.pex): a root <particleEmitterConfig> whose children
// carry their values in attributes ("value"; "x" and "y"; "red", "green", "blue", "alpha").
// Nothing a file holds makes it fail: a value that is missing or not a finite number, a root that
// is not an emitter, or a particle count past the cap is logged as an error and replaced by the
// default (or the cap), so the result is always a usable, bounded definition.
class ParticleConfigReader final {
public:
    using Log = std::function<void(const std::string& line)>;

    ParticleConfigReader() = delete;

    // Errors go to `log`, or to the developer trace output when none is given; `name` says which
    // definition the lines are about.
    static ParticleConfig read(const pugi::xml_node& document, const std::string& name, const Log& log = {});
    static ParticleConfig readText(std::string_view text, const std::string& name, const Log& log = {});
};

}  // namespace quintavo::platform
