// The atlas documents: read, then cut into regions of a 64 x 64 image.
#include "FuzzSupport.hpp"
#include "engine/gpu/utils/gpu_converter/AtlasDocumentReader.hpp"
#include "engine/gpu/utils/gpu_converter/importer/DocumentTextures.hpp"

using namespace quintavo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzSupport::setUp();
    const std::string text = fuzz::FuzzSupport::text(data, size);
    (void)AtlasDocumentReader::read(text);
    static const auto image = fuzz::FuzzSupport::texture(64, 64);
    (void)DocumentTextures::atlasFromXml(image, text);
    return 0;
}
