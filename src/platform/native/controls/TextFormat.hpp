#pragma once

#include <cstdint>
#include <string>

namespace quintavo::platform {

enum class TextAlign { Left, Center, Right };

// How a run of text of a native control looks: font family, size in pixels, colour (0xRRGGBB)
// and alignment of its lines.
struct TextFormat {
    std::string font = "DejaVu Sans Mono";
    double size = 12;
    uint32_t color = 0x000000;
    TextAlign align = TextAlign::Left;

    bool operator==(const TextFormat&) const = default;
};

}  // namespace quintavo::platform
