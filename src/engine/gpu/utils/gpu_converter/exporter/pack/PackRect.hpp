#pragma once

namespace quintavo {

// A rectangle of whole pixels: top-left corner and size.
struct PackRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool operator==(const PackRect&) const = default;
};

}  // namespace quintavo
