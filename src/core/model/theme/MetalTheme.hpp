#pragma once

#include <memory>
#include <string>

namespace quintavo {

class IAppAssetManager;
namespace platform {
class Texture;
class TextureAtlas;
}  // namespace platform

// The UI control kit's theme: its textures come from the "metal_mobile" atlas of the loaded menus
// module, and every control is sized by the app's uniform scale divided by 3 (the atlas is drawn at
// 3 pixels per design unit), not by the screen density. It is in force as soon as it is made.
class MetalTheme final {
public:
    static constexpr const char* ATLAS_NAME = "metal_mobile";
    static constexpr double ATLAS_DENSITY = 3;

    // Region names of the atlas.
    static constexpr const char* LIST_BACKGROUND = "metal-list-background";
    static constexpr const char* SCROLL_BAR_THUMB = "metal-scrollbar-thumb";
    static constexpr const char* SCROLL_BAR_TRACK = "metal-scrollbar-track";
    static constexpr const char* FOCUS_INDICATOR = "metal-focus-indicator";

    MetalTheme(std::shared_ptr<IAppAssetManager> assetManager, double appScale);

    // The scale of every control: the app scale / 3.
    double scale() const { return _scale; }
    double appScale() const { return _appScale; }
    // The theme's atlas; null when the module has none (the controls then draw without skins).
    const std::shared_ptr<platform::TextureAtlas>& atlas() const { return _atlas; }
    // A region of the atlas, or null.
    std::shared_ptr<platform::Texture> texture(const std::string& name) const;
    bool isDisposed() const { return _disposed; }

    // Forgets the asset manager, then the atlas.
    void dispose();

private:
    std::shared_ptr<IAppAssetManager> _assetManager;
    std::shared_ptr<platform::TextureAtlas> _atlas;
    double _appScale;
    double _scale;
    bool _disposed = false;
};

}  // namespace quintavo
