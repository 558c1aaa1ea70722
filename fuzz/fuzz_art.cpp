// The SVG art: loaded, then some of its symbols made and measured, as the screens do.
#include <string_view>
#include <vector>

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
    // The first symbols and the last, which in a chain of copies is the one made of all others.
    const std::vector<std::string>& names = document->symbolNames();
    for (size_t index = 0; index < names.size(); ++index) {
        if (index >= 3 && index + 1 != names.size()) continue;
        // Nothing after a successful load may throw.
        if (const auto symbol = document->createSymbol(names[index])) (void)symbol->getBounds(nullptr);
    }
    return 0;
}
