/*
 * Builds readable type names for container error messages through the C++ ABI demangler, falling
 * back to the raw name when demangling fails.
 */
#include "platform/injector/InjectorError.hpp"

#include <cxxabi.h>

#include <cstdlib>

namespace quintavo::platform {

std::string InjectorError::typeName(std::type_index type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : type.name();
    // The demangler allocates with malloc, so the text is copied into a string first and then
    // released with free; free accepts null.
    std::free(demangled);
    return name;
}

}  // namespace quintavo::platform
