#pragma once

#include <string>

namespace pugi {
class xml_node;
}

namespace quintavo::platform {

// Strict reading of numeric attributes of outside documents: text that is not wholly a finite
// number is an error rather than a silent 0.
class XmlAttributes final {
public:
    XmlAttributes() = delete;

    // Throws std::runtime_error "<context>: attribute <name> is not a number".
    static float number(const pugi::xml_node& node, const char* name, const std::string& context);
    // As number, but an absent attribute gives `fallback`.
    static float numberOr(const pugi::xml_node& node, const char* name, float fallback, const std::string& context);
};

}  // namespace quintavo::platform
