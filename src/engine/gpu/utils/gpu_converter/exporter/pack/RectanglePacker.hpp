#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/gpu/utils/gpu_converter/exporter/pack/PackRect.hpp"
#include "interfaces/IDestroyable.hpp"

namespace quintavo {

// A MaxRects bin packer: items keep at least `padding` pixels between each other and from the left
// and top edges of the bin, and may touch its right and bottom edges. Items are never rotated.
class RectanglePacker final : public IDestroyable {
public:
    static constexpr int METHOD_RECT_BEST_SHORT_SIDE_FIT = 1;
    static constexpr int METHOD_RECT_BOTTOM_LEFT_RULE = 2;
    static constexpr int METHOD_RECT_CONTACT_POINT_RULE = 3;
    static constexpr int METHOD_RECT_BEST_LONG_SIDE_FIT = 4;
    static constexpr int METHOD_RECT_BEST_AREA_FIT = 5;
    // The order in which a packing attempt tries the heuristics.
    static constexpr std::array<int, 5> KNOWN_METHODS = {5, 4, 1, 2, 3};

    RectanglePacker(int width, int height, int padding);

    // Starts an empty bin of width x height with the given padding.
    void init(int width, int height, int padding);

    // Places an item of w x h pixels with the heuristic `method`, writing the padded place into
    // `rect` and returning it. When nothing can hold it, `rect` becomes all zeros (height 0 is the
    // failure mark) and the packer is unchanged. An unknown method throws "Invalid method.".
    PackRect& insert(int w, int h, int method, PackRect& rect);

    int width() const { return _binWidth + _padding; }
    int height() const { return _binHeight + _padding; }
    int padding() const { return _padding; }
    const std::vector<PackRect>& usedRectangles() const { return _usedRectangles; }
    const std::vector<PackRect>& freeRectangles() const { return _freeRectangles; }

    void destroy() override;

private:
    struct Score {
        double score1;
        double score2;
    };

    bool findPosition(int w, int h, int method, PackRect& place) const;
    double contactScore(int x, int y, int w, int h) const;
    void placeRect(const PackRect& node);
    bool splitFreeNode(PackRect freeNode, const PackRect& usedNode);
    void pruneFreeList(std::ptrdiff_t firstNew);

    int _padding = 0;
    int _binWidth = 0;
    int _binHeight = 0;
    std::vector<PackRect> _usedRectangles;
    std::vector<PackRect> _freeRectangles;
};

}  // namespace quintavo
