/*
 * Keeps named sub-textures in a sorted map and picks numbered runs out of it. getFrameNames uses
 * the map's text order to find the names with a prefix, then sorts them by number, and getTextures
 * looks those names up again. Numbers stay text throughout, so their length is not bound by an
 * integer type.
 */
#include "platform/display/TextureAtlas.hpp"

#include <algorithm>
#include <stdexcept>

namespace quintavo::platform {

namespace {

// Drops leading zeros: "007" leaves "7", and "000" leaves an empty view, which sorts first. The
// prefix must not be longer than the name, or substr throws.
std::string_view digitsAfter(std::string_view name, size_t prefixLength) {
    std::string_view digits = name.substr(prefixLength);
    const size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view{} : digits.substr(first);
}

}  // namespace

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> atlasTexture) : _texture(std::move(atlasTexture)) {
    if (!_texture) throw std::invalid_argument("An atlas needs a texture");
}

void TextureAtlas::addRegion(const std::string& name, const Rectangle& region, std::optional<Rectangle> frame) {
    // fromTexture runs before the map changes, so a rejected region leaves an earlier one of that
    // name in place.
    _regions.insert_or_assign(name, Texture::fromTexture(_texture, region, frame));
}

std::shared_ptr<Texture> TextureAtlas::getTexture(std::string_view name) const {
    const auto it = _regions.find(name);
    return it == _regions.end() ? nullptr : it->second;
}

bool TextureAtlas::isFrameOf(std::string_view name, std::string_view prefix) {
    return name.size() > prefix.size() && name.starts_with(prefix) &&
           name.find_first_not_of("0123456789", prefix.size()) == std::string_view::npos;
}

bool TextureAtlas::frameOrder(std::string_view a, std::string_view b, size_t prefixLength) {
    const std::string_view na = digitsAfter(a, prefixLength);
    const std::string_view nb = digitsAfter(b, prefixLength);
    // Without leading zeros, fewer digits mean a smaller number: "9" comes before "10". At equal
    // length, text order is number order.
    if (na.size() != nb.size()) return na.size() < nb.size();
    if (na != nb) return na < nb;
    return a < b;
}

std::vector<std::string> TextureAtlas::getFrameNames(std::string_view prefix) const {
    std::vector<std::string> names;
    // Names that share a prefix lie side by side in the map, so the walk ends at the first one
    // without it.
    for (auto it = _regions.lower_bound(prefix); it != _regions.end() && it->first.starts_with(prefix); ++it) {
        if (isFrameOf(it->first, prefix)) names.push_back(it->first);
    }
    std::sort(names.begin(), names.end(),
              [&](const std::string& a, const std::string& b) { return frameOrder(a, b, prefix.size()); });
    return names;
}

std::vector<std::shared_ptr<Texture>> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<std::shared_ptr<Texture>> textures;
    for (const std::string& name : getFrameNames(prefix)) textures.push_back(_regions.find(name)->second);
    return textures;
}

}  // namespace quintavo::platform
