// PNG pictures, decoded as the asset manager does.
#include <span>
#include <stdexcept>

#include "FuzzSupport.hpp"
#include "platform/image/PngCodec.hpp"

using namespace quintavo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzSupport::setUp();
    try {
        (void)platform::PngCodec::decode(std::span<const uint8_t>(data, size));
    } catch (const std::runtime_error&) {
        // Refusing a picture is the reader's documented answer.
    }
    return 0;
}
