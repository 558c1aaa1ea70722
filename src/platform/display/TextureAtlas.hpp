#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Texture.hpp"

namespace quintavo::platform {

// Named regions of one atlas texture. The display tree does not read atlas documents itself; the
// converter's atlas documents describe the regions, and the converter adds them.
class TextureAtlas {
public:
    // Throws std::invalid_argument for a null texture.
    explicit TextureAtlas(std::shared_ptr<Texture> atlasTexture);

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    // A later region of the same name replaces the earlier one. Throws std::invalid_argument for
    // a region outside the atlas texture or a frame without area.
    void addRegion(const std::string& name, const Rectangle& region, std::optional<Rectangle> frame = std::nullopt);
    // The region's texture, or nullptr.
    std::shared_ptr<Texture> getTexture(std::string_view name) const;
    // A clip's frames: the regions named `prefix` followed by digits and nothing else, in the
    // order of the numbers (so "a9" comes before "a10", and "ab000" is no frame of "a").
    std::vector<std::shared_ptr<Texture>> getTextures(std::string_view prefix) const;
    std::vector<std::string> getFrameNames(std::string_view prefix) const;
    size_t numRegions() const { return _regions.size(); }

    // Whether `name` is `prefix` followed by one or more digits only.
    static bool isFrameOf(std::string_view name, std::string_view prefix);
    // Orders frame names of one prefix by their numbers; "007" and "7" tie on the number and
    // fall back to name order. Works for numbers of any length.
    static bool frameOrder(std::string_view a, std::string_view b, size_t prefixLength);

private:
    std::shared_ptr<Texture> _texture;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> _regions;
};

}  // namespace quintavo::platform
