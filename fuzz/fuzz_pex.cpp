// The particle-emitter definitions (.pex).
#include <string_view>

#include "FuzzSupport.hpp"
#include "platform/particles/ParticleConfigReader.hpp"

using namespace quintavo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Nothing is caught here, so an exception that leaves readText ends the run; the result is
    // dropped, as the parsing alone is exercised.
    fuzz::FuzzSupport::setUp();
    (void)platform::ParticleConfigReader::readText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz",
                                                   [](const std::string&) {});
    return 0;
}
