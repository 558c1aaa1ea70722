#pragma once

#include <span>

#include "engine/gpu/utils/gpu_converter/exporter/pack/RectanglePacker.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/pack/TextureItem.hpp"

namespace quintavo {

// Finds the smallest power-of-two atlas, from 128 x 64 upwards, that holds a list of items,
// trying every heuristic of the packer at every size.
class AtlasSizeSearch final {
public:
    AtlasSizeSearch() = delete;

    static constexpr int DEFAULT_MAX_TEXTURE_SIZE = 2048;

    // Returns how many items the last attempt placed (all of them on success). After a success the
    // packer holds the atlas size and every item's positioning rectangle its place.
    static int tryToPack(RectanglePacker& packer, std::span<TextureItem* const> items, int padding,
                         int maxTextureSize = DEFAULT_MAX_TEXTURE_SIZE);

    // One attempt at width x height: each heuristic in turn until one places every item. Returns the
    // number placed by the heuristic that succeeded, or by the last one tried.
    static int packIn(RectanglePacker& packer, std::span<TextureItem* const> items, int width, int height, int padding);

    // The least exponent e of at least 10 with 2^e at least `size`.
    static int getPowerOfTwo(int size);
};

}  // namespace quintavo
