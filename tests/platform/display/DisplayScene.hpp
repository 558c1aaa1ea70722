#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/GpuContext.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"
#include "platform/image/Bitmap.hpp"
#include "platform/image/PngCodec.hpp"

namespace quintavo::platform::test {

// A stage drawn by SDL's software renderer into an off-screen surface, for checking pixels.
class DisplayScene {
public:
    explicit DisplayScene(int width = 32, int height = 32, GpuProfile profile = GpuProfile::Baseline) {
        _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(_surface);
        if (renderer == nullptr) throw std::runtime_error(SDL_GetError());
        context = std::make_shared<GpuContext>(renderer, profile);
        stage = Stage::create(width, height, 0x000000);
    }
    ~DisplayScene() {
        stage.reset();
        context.reset();  // releases the SDL textures before their renderer goes
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(_surface);
    }
    DisplayScene(const DisplayScene&) = delete;
    DisplayScene& operator=(const DisplayScene&) = delete;

    // Draws one frame; returns the number of draw calls.
    int render() {
        const int calls = stage->render(renderer);
        SDL_RenderFlush(renderer);
        return calls;
    }

    // 0xAARRGGBB of the drawn frame.
    uint32_t pixel(int x, int y) const { return snapshot().getPixel(x, y); }
    uint32_t rgb(int x, int y) const { return pixel(x, y) & 0xFFFFFF; }

    Bitmap snapshot() const {
        Bitmap bitmap(_surface->w, _surface->h);
        for (int row = 0; row < _surface->h; ++row) {
            std::memcpy(bitmap.data() + row * bitmap.pitch(), static_cast<const uint8_t*>(_surface->pixels) + row * _surface->pitch,
                        static_cast<size_t>(bitmap.pitch()));
        }
        return bitmap;
    }

    // Writes the frame as <name>.png into the folder named by QUINTAVO_SCREENSHOT_DIR, when set.
    void saveScreenshot(const std::string& name) const {
        if (const char* folder = std::getenv("QUINTAVO_SCREENSHOT_DIR")) {
            PngCodec::write(snapshot(), std::string(folder) + "/" + name + ".png");
        }
    }

    std::shared_ptr<Texture> solidTexture(int width, int height, uint32_t argb) {
        return Texture::fromBitmap(context, Bitmap(width, height, argb));
    }

    SDL_Renderer* renderer = nullptr;
    std::shared_ptr<GpuContext> context;
    std::shared_ptr<Stage> stage;

private:
    SDL_Surface* _surface = nullptr;
};

// Channels within `tolerance` of each other (blending rounds differently between back ends).
inline ::testing::AssertionResult colorNear(uint32_t actual, uint32_t expected, int tolerance = 3) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int a = static_cast<int>((actual >> shift) & 0xFF);
        const int e = static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(a - e) > tolerance) {
            char text[64];
            std::snprintf(text, sizeof text, "colour %06X is not near %06X", actual, expected);
            return ::testing::AssertionFailure() << text;
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace quintavo::platform::test
