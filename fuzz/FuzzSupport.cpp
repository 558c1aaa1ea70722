/*
 * Gives the fuzz targets their shared resources through function-local statics, each made on first
 * use and kept until the process ends, so later inputs do not pay for them again. Asking for a
 * texture also creates the GPU context if there is none yet.
 */
#include "FuzzSupport.hpp"

#include <SDL.h>
#include <unistd.h>

#include <stdexcept>

#include "loggers/LoggerFactory.hpp"
#include "loggers/LoggerLevels.hpp"
#include "platform/art/ArtWarnings.hpp"
#include "platform/image/Bitmap.hpp"

namespace quintavo::fuzz {

void FuzzSupport::setUp() {
    static const bool done = [] {
        LoggerFactory::initialize(LoggerLevels::ALL);
        platform::ArtWarnings::redirect([](const std::string&) {});
        return true;
    }();
    (void)done;
}

const std::shared_ptr<platform::GpuContext>& FuzzSupport::gpu() {
    static const std::shared_ptr<platform::GpuContext> context = [] {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        // Covers a failed surface as well as a failed renderer. A static whose initialiser throws
        // stays unset, so the next call tries again.
        if (renderer == nullptr) throw std::runtime_error(SDL_GetError());
        // Kept for the whole process, like the renderer the context draws with.
        return std::make_shared<platform::GpuContext>(renderer, platform::GpuProfile::Baseline);
    }();
    return context;
}

std::shared_ptr<platform::Texture> FuzzSupport::texture(int width, int height) {
    return platform::Texture::fromBitmap(gpu(), platform::Bitmap(width, height, 0xFF808080u));
}

const std::filesystem::path& FuzzSupport::scratchFolder() {
    static const std::filesystem::path folder = [] {
        // The process id keeps fuzzers running side by side apart; clearing the path first removes
        // leftovers of an earlier process with the same id.
        auto path = std::filesystem::temp_directory_path() / ("quintavo-fuzz-" + std::to_string(getpid()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

}  // namespace quintavo::fuzz
