#pragma once

#include <string>
#include <vector>

#include "engine/gpu/utils/gpu_converter/SubTextureVO.hpp"
#include "platform/image/Bitmap.hpp"

namespace quintavo {

// One finished atlas: its image and its regions, which the atlas document lists.
struct ExportedAtlas {
    // Straight-alpha RGBA, power-of-two sides, transparent black where no region lies.
    platform::Bitmap bitmap{};
    // In packing order; each region's frame places it in the box it is shown in.
    std::vector<SubTextureVO> subTextures{};
};

// What one export run hands to the generated-files store: the module's configuration document as
// it is to be written, and its atlases in order (atlas 0 first). Nothing in it refers back to the
// exporter, so it outlives the run.
struct ExportedModule {
    std::string configXml{};  // UTF-8, no XML declaration, no whitespace between elements
    std::vector<ExportedAtlas> atlases{};
};

}  // namespace quintavo
