#pragma once

#include <string>
#include <vector>

#include "engine/gpu/utils/gpu_converter/SubTextureVO.hpp"

namespace quintavo {

// One atlas document (`TextureAtlas`): the image it belongs to and its regions in packing order.
struct AtlasVO {
    std::string imagePath{};  // "atlas" + index + ".png" once stored; empty before
    std::vector<SubTextureVO> subTextures{};

    bool operator==(const AtlasVO&) const = default;

    // The asset id of the image the document belongs to: imagePath without ".png".
    std::string imageAssetId() const;
};

}  // namespace quintavo
