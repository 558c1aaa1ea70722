/*
 * Derives an atlas image's asset id by cutting a trailing ".png" from its path: "atlas0.png" gives
 * "atlas0", other paths pass unchanged.
 */
#include "engine/gpu/utils/gpu_converter/AtlasVO.hpp"

namespace quintavo {

std::string AtlasVO::imageAssetId() const {
    const std::string extension = ".png";
    // The length test comes first: on a shorter path the unsigned subtraction below would wrap and
    // compare would throw.
    if (imagePath.size() >= extension.size() &&
        imagePath.compare(imagePath.size() - extension.size(), extension.size(), extension) == 0) {
        return imagePath.substr(0, imagePath.size() - extension.size());
    }
    return imagePath;
}

}  // namespace quintavo
