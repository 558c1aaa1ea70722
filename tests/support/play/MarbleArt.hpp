#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayScene.hpp"
#include "platform/display/TextureAtlas.hpp"

namespace quintavo::test {

// The marble frames "bubbles000" to "bubbles016" of an atlas on SDL's software renderer, each a
// square of `width` pixels in its own column, next to a region that is no marble frame.
class MarbleArt {
public:
    static constexpr int TYPES = 17;

    explicit MarbleArt(int width = 50, int stageWidth = 320, int stageHeight = 480)
        : scene(stageWidth, stageHeight) {
        atlas = std::make_unique<platform::TextureAtlas>(scene.solidTexture((TYPES + 1) * width, width, 0xFFFFFFFF));
        for (int type = 0; type < TYPES; ++type) {
            std::string name = type < 10 ? "bubbles00" : "bubbles0";
            name += std::to_string(type);
            atlas->addRegion(name, {static_cast<double>(type * width), 0, static_cast<double>(width),
                                    static_cast<double>(width)});
        }
        atlas->addRegion("bubblesGlow", {static_cast<double>(TYPES * width), 0, static_cast<double>(width),
                                         static_cast<double>(width)});
    }

    std::vector<std::shared_ptr<platform::Texture>> textures() const { return atlas->getTextures("bubbles"); }
    platform::Stage& stage() { return *scene.stage; }

    platform::test::DisplayScene scene;
    std::unique_ptr<platform::TextureAtlas> atlas;
};

}  // namespace quintavo::test
