#pragma once

#include <memory>

#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"

namespace quintavo::platform {

// The textures and scale a ScrollList is drawn with. The textures are drawn at 3 pixels per
// design unit; `scale` is the size of one texture pixel on the screen (a third of the app's
// scale). A missing texture leaves that part out.
struct ScrollListSkin {
    static constexpr const char* BACKGROUND = "metal-list-background";
    static constexpr const char* SCROLL_BAR_THUMB = "metal-scrollbar-thumb";
    static constexpr const char* SCROLL_BAR_TRACK = "metal-scrollbar-track";

    std::shared_ptr<Texture> background;
    std::shared_ptr<Texture> scrollBarThumb;
    std::shared_ptr<Texture> scrollBarTrack;
    float scale = 1;

    // The theme's regions of `atlas` (none without an atlas).
    static ScrollListSkin fromAtlas(const TextureAtlas* atlas, float scale);
};

}  // namespace quintavo::platform
