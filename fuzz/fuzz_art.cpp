// The SVG art: loaded, then every symbol (up to a few) made and measured, as the screens do.
#include <string_view>

#include "FuzzSupport.hpp"
#include "platform/art/ArtDocument.hpp"
#include "platform/art/ArtError.hpp"

using namespace quintavo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzSupport::setUp();
    std::shared_ptr<platform::ArtDocument> document;
    try {
        document = platform::ArtDocument::loadString(
            std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.svg");
    } catch (const platform::ArtError&) {
        return 0;  // refused at load, with its reason: what a document may do
    }
    size_t made = 0;
    for (const std::string& name : document->symbolNames()) {
        if (++made > 4) break;
        // Nothing after a successful load may throw.
        if (const auto symbol = document->createSymbol(name)) (void)symbol->getBounds(nullptr);
    }
    return 0;
}
