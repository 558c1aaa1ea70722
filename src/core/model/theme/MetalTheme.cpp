/*
 * Looks the atlas up once, at construction, and serves textures from it until disposal.
 */
#include "core/model/theme/MetalTheme.hpp"

#include "core/service/filesloader/IAppAssetManager.hpp"
#include "platform/display/TextureAtlas.hpp"

namespace quintavo {

// An app scale of 1.5 gives a control scale of 1.5 / 3 = 0.5.
MetalTheme::MetalTheme(std::shared_ptr<IAppAssetManager> assetManager, double appScale)
    : _assetManager(std::move(assetManager)), _appScale(appScale), _scale(appScale / ATLAS_DENSITY) {
    if (_assetManager) _atlas = _assetManager->getTextureAtlas(ATLAS_NAME);
}

std::shared_ptr<platform::Texture> MetalTheme::texture(const std::string& name) const {
    // After dispose every name gives null.
    return _atlas ? _atlas->getTexture(name) : nullptr;
}

void MetalTheme::dispose() {
    _assetManager.reset();
    _atlas.reset();
    _disposed = true;
}

}  // namespace quintavo
