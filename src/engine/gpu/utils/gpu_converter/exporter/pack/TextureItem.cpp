/*
 * Keeps one bitmap together with its texture name, its frame and its place in an atlas. Area
 * sorting goes through rect(), so it compares the bitmap's own size and ignores the frame. After
 * destroy() the bitmap is gone, rect() is all zeros and exportGraphic() returns null.
 */
#include "engine/gpu/utils/gpu_converter/exporter/pack/TextureItem.hpp"

#include <algorithm>
#include <cstdint>
#include <set>

namespace quintavo {

TextureItem::TextureItem(std::unique_ptr<platform::ArtBitmap> graphic, std::string textureName, int frameX, int frameY,
                         int frameWidth, int frameHeight)
    : _graphic(std::move(graphic)),
      _textureName(std::move(textureName)),
      _frameX(frameX),
      _frameY(frameY),
      _frameWidth(frameWidth),
      _frameHeight(frameHeight) {}

int TextureItem::sizeSort(const TextureItem& a, const TextureItem& b) {
    const PackRect ra = a.rect();
    const PackRect rb = b.rect();
    // Widened before multiplying: 65536 x 65536 is 4294967296, which a 32-bit int cannot hold.
    const int64_t areaA = static_cast<int64_t>(ra.width) * ra.height;
    const int64_t areaB = static_cast<int64_t>(rb.width) * rb.height;
    if (areaA > areaB) return -1;
    if (areaA < areaB) return 1;
    return 0;
}

std::vector<std::string> TextureItem::getDuplicateNames(std::span<TextureItem* const> items) {
    std::set<std::string> seen;
    std::set<std::string> reported;
    std::vector<std::string> duplicates;
    for (const TextureItem* item : items) {
        const std::string& name = item->textureName();
        // The first insert fails from the second sighting on, and the second insert succeeds once,
        // so a name used three times is listed once.
        if (!seen.insert(name).second && reported.insert(name).second) duplicates.push_back(name);
    }
    return duplicates;
}

PackRect TextureItem::rect() const {
    if (!_graphic) return {};
    return {0, 0, _graphic->width(), _graphic->height()};
}

std::unique_ptr<platform::ArtBitmap> TextureItem::exportGraphic() const {
    if (!_graphic) return nullptr;
    if (_frameX == 0 && _frameY == 0) return _graphic->clone();
    auto framed = std::make_unique<platform::ArtBitmap>(_frameWidth, _frameHeight);
    framed->fill(0xFFFFFF, 0);
    // The offset is negated: a frameX of -3 puts the bitmap's left edge at x = 3 of the frame.
    framed->copyPixels(*_graphic, 0, 0, _graphic->width(), _graphic->height(), -_frameX, -_frameY);
    return framed;
}

void TextureItem::destroy() {
    _graphic.reset();
    _textureName.clear();
    _frameX = _frameY = _frameWidth = _frameHeight = 0;
    _positioningRect = {};
}

}  // namespace quintavo
