#pragma once

#include <cstdint>
#include <string>

namespace quintavo {

// One region of an atlas image (`SubTexture`), in pixels. The frame is the box the region is
// shown in: the frame's top-left is at (frameX, frameY) from the region's own top-left, so a
// clip frame smaller than the clip's union box has frameX and frameY of 0 or below.
struct SubTextureVO {
    std::string name{};
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t frameX = 0;
    int32_t frameY = 0;
    int32_t frameWidth = 0;
    int32_t frameHeight = 0;

    bool operator==(const SubTextureVO&) const = default;

    // A frame without area means none: the region is shown as it is.
    bool hasFrame() const { return frameWidth > 0 && frameHeight > 0; }
};

}  // namespace quintavo
