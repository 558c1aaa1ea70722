#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Texture.hpp"

namespace pugi {
class xml_node;
}

namespace quintavo::platform {

// Named regions of one atlas texture, read from an atlas document:
//   <TextureAtlas imagePath="atlas0.png">
//     <SubTexture name="play000" x="0" y="0" width="40" height="20"
//                 frameX="0" frameY="0" frameWidth="40" frameHeight="20"/>
//   </TextureAtlas>
// The four frame attributes are optional (together).
class TextureAtlas {
public:
    explicit TextureAtlas(std::shared_ptr<Texture> atlasTexture);
    // Throws std::runtime_error naming the fault for a document that is not well-formed, has
    // another root, or has a region without a name, with a number that does not read as one,
    // with a negative size, or lying outside the atlas texture.
    static std::unique_ptr<TextureAtlas> fromXml(std::shared_ptr<Texture> atlasTexture, std::string_view xmlText);
    static std::unique_ptr<TextureAtlas> fromXml(std::shared_ptr<Texture> atlasTexture, const pugi::xml_node& root);

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    // A later region of the same name replaces the earlier one.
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
