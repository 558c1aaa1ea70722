// The bitmap-font descriptions: a `font` element made into a font of a 64 x 64 sheet.
#include "FuzzSupport.hpp"
#include "engine/gpu/utils/gpu_converter/importer/DocumentTextures.hpp"

using namespace quintavo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzSupport::setUp();
    static const auto sheet = fuzz::FuzzSupport::texture(64, 64);
    (void)DocumentTextures::fontFromXml(sheet, fuzz::FuzzSupport::text(data, size));
    return 0;
}
