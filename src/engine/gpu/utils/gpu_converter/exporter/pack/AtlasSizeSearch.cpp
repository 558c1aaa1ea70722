#include "engine/gpu/utils/gpu_converter/exporter/pack/AtlasSizeSearch.hpp"

#include <algorithm>
#include <cstdint>

namespace quintavo {

int AtlasSizeSearch::tryToPack(RectanglePacker& packer, std::span<TextureItem* const> items, int padding,
                               int maxTextureSize) {
    const int limit = getPowerOfTwo(std::max(maxTextureSize, DEFAULT_MAX_TEXTURE_SIZE));
    const int itemCount = static_cast<int>(items.size());
    int widthExp = 6;
    int heightExp = 6;
    int count = 0;
    // Padded items cover at least their summed area, and no heuristic can place an item wider or
    // higher than the free area: such sizes are passed over without an attempt. The largest square
    // is always attempted, since its count is the search's answer when nothing fits.
    int64_t paddedArea = 0;
    int widest = 0;
    int highest = 0;
    for (const TextureItem* item : items) {
        const PackRect size = item->rect();
        paddedArea += static_cast<int64_t>(size.width + padding) * (size.height + padding);
        widest = std::max(widest, size.width + padding);
        highest = std::max(highest, size.height + padding);
    }
    auto attempt = [&](int w, int h) {
        const int width = 1 << w;
        const int height = 1 << h;
        const bool last = w >= limit && h >= limit;
        if (!last && (paddedArea > static_cast<int64_t>(width) * height || widest > width || highest > height)) {
            return false;
        }
        count = packIn(packer, items, width, height, padding);
        return count == itemCount;
    };
    do {
        if (attempt(widthExp + 1, heightExp)) return count;
        if (attempt(widthExp, heightExp + 1)) return count;
        ++widthExp;
        ++heightExp;
        if (attempt(widthExp, heightExp)) return count;
    } while (widthExp < limit && heightExp < limit);
    return count;
}

int AtlasSizeSearch::packIn(RectanglePacker& packer, std::span<TextureItem* const> items, int width, int height,
                            int padding) {
    int placed = 0;
    for (int method : RectanglePacker::KNOWN_METHODS) {
        packer.init(width, height, padding);
        placed = 0;
        for (TextureItem* item : items) {
            const PackRect size = item->rect();
            PackRect& place = packer.insert(size.width, size.height, method, item->positioningRect());
            if (place.height == 0) break;
            ++placed;
        }
        if (placed == static_cast<int>(items.size())) return placed;
    }
    return placed;
}

int AtlasSizeSearch::getPowerOfTwo(int size) {
    int exponent = 10;
    while ((1LL << exponent) < size) ++exponent;
    return exponent;
}

}  // namespace quintavo
