#pragma once

#include <cstdint>
#include <string>

namespace quintavo {

// A sink of coloured text lines; the colour is a 24-bit RGB value.
class IOutputable {
public:
    virtual ~IOutputable() = default;
    virtual void appendText(const std::string& text, int32_t textColor) = 0;
};

}  // namespace quintavo
