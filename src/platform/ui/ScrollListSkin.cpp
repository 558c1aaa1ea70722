/*
 * Fills a skin with an atlas's three named regions; without an atlas only the scale is set and the
 * textures stay null.
 */
#include "platform/ui/ScrollListSkin.hpp"

namespace quintavo::platform {

ScrollListSkin ScrollListSkin::fromAtlas(const TextureAtlas* atlas, float scale) {
    ScrollListSkin skin;
    skin.scale = scale;
    if (atlas == nullptr) return skin;
    skin.background = atlas->getTexture(BACKGROUND);
    skin.scrollBarThumb = atlas->getTexture(SCROLL_BAR_THUMB);
    skin.scrollBarTrack = atlas->getTexture(SCROLL_BAR_TRACK);
    return skin;
}

}  // namespace quintavo::platform
