#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/gpu/utils/gpu_converter/exporter/pack/PackRect.hpp"
#include "interfaces/IDestroyable.hpp"
#include "platform/art/ArtBitmap.hpp"

namespace quintavo {

// One bitmap waiting to go into an atlas: its texture name, the frame it is shown in and the place
// the packer gave it. The item owns its bitmap until it is destroyed.
class TextureItem final : public IDestroyable {
public:
    TextureItem(std::unique_ptr<platform::ArtBitmap> graphic, std::string textureName, int frameX = 0, int frameY = 0,
                int frameWidth = 0, int frameHeight = 0);
    TextureItem(const TextureItem&) = delete;
    TextureItem& operator=(const TextureItem&) = delete;

    // Largest area first: -1 when a's area is larger, 1 when smaller, 0 when equal.
    static int sizeSort(const TextureItem& a, const TextureItem& b);
    // Every texture name found more than once, each once, in the order of first occurrence.
    static std::vector<std::string> getDuplicateNames(std::span<TextureItem* const> items);

    platform::ArtBitmap* graphic() const { return _graphic.get(); }
    const std::string& textureName() const { return _textureName; }
    void setTextureName(std::string name) { _textureName = std::move(name); }

    int frameX() const { return _frameX; }
    int frameY() const { return _frameY; }
    int frameWidth() const { return _frameWidth; }
    int frameHeight() const { return _frameHeight; }

    // 0, 0 and the bitmap's size (all 0 once destroyed).
    PackRect rect() const;
    PackRect frameRect() const { return {_frameX, _frameY, _frameWidth, _frameHeight}; }
    // Where the packer placed the item: its top-left corner and the padded size. Every packing
    // attempt writes into this same rectangle.
    PackRect& positioningRect() { return _positioningRect; }
    const PackRect& positioningRect() const { return _positioningRect; }
    void setPositioningRect(const PackRect& rect) { _positioningRect = rect; }

    // The item shown in its frame: a copy of the bitmap when frameX and frameY are both 0, otherwise
    // a bitmap of the frame's size, transparent white, with the bitmap copied to (-frameX, -frameY).
    std::unique_ptr<platform::ArtBitmap> exportGraphic() const;

    void destroy() override;

private:
    std::unique_ptr<platform::ArtBitmap> _graphic;
    std::string _textureName;
    int _frameX;
    int _frameY;
    int _frameWidth;
    int _frameHeight;
    PackRect _positioningRect;
};

}  // namespace quintavo
