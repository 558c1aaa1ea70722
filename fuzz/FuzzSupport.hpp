#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/display/GpuContext.hpp"
#include "platform/display/Texture.hpp"

namespace quintavo::fuzz {

// What the fuzz targets share: logging that is on but writes nowhere (the readers log every
// refusal, and the logging must run), the art's warnings silenced, a software GPU for textures,
// and a scratch folder of the process's own.
class FuzzSupport final {
public:
    FuzzSupport() = delete;

    // Once per process; every target calls it first.
    static void setUp();
    static std::string text(const uint8_t* data, size_t size) {
        return std::string(reinterpret_cast<const char*>(data), size);
    }
    // A texture of that size on the software renderer.
    static std::shared_ptr<platform::Texture> texture(int width, int height);
    static const std::shared_ptr<platform::GpuContext>& gpu();
    // An empty folder under the system's temporary folder, the same for the whole run.
    static const std::filesystem::path& scratchFolder();
};

}  // namespace quintavo::fuzz
