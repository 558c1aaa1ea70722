#pragma once

#include <stdexcept>
#include <string>
#include <typeindex>

namespace quintavo::platform {

// A wiring fault of the dependency-injection container: a request with no mapping, a factory that
// gives nothing, a dependency cycle. The text names the type at fault.
class InjectorError final : public std::logic_error {
public:
    using std::logic_error::logic_error;

    // The readable name of a type, for the messages.
    static std::string typeName(std::type_index type);
};

}  // namespace quintavo::platform
