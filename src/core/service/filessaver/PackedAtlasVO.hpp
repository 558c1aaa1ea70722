#pragma once

#include "engine/gpu/utils/gpu_converter/AtlasVO.hpp"
#include "platform/image/Bitmap.hpp"

namespace quintavo {

// One finished atlas of a module: its image and the regions packed into it. The document's
// imagePath is set by the saver when it stores the atlas.
struct PackedAtlasVO {
    platform::Bitmap bitmap{};
    AtlasVO document{};
};

}  // namespace quintavo
