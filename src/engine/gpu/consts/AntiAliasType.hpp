#pragma once

#include <cstdint>

namespace quintavo {

// Anti-aliasing levels of the GPU renderer's back buffer (samples per pixel; 0 is none).
class AntiAliasType final {
public:
    static constexpr int32_t NO = 0;
    static constexpr int32_t MINIMUM = 2;
    static constexpr int32_t MEDIUM = 4;
    static constexpr int32_t HIGH = 8;
    static constexpr int32_t MAXIMUM = 16;

    AntiAliasType();  // refuses: constants only
};

}  // namespace quintavo
