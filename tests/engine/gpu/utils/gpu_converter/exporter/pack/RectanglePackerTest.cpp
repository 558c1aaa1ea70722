/*
 * Checks how the packer picks a free rectangle, splits the free list around the placed item and
 * prunes what is left. Small bins are traced by hand first, with binWithOneItem giving two
 * overlapping free strips to choose from. PlainPruningPacker then repeats the short side method
 * with a simpler pruning loop, and a long random run compares both after every insertion. List
 * order counts throughout, because it decides ties and the vectors are compared element by
 * element.
 */
#include "engine/gpu/utils/gpu_converter/exporter/pack/RectanglePacker.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "errors/KelvornError.hpp"

namespace quintavo {
namespace {

using P = RectanglePacker;

// A 100 x 100 bin without padding after one 60 x 40 item at the origin: its free list is a wide
// strip below the item, then a tall strip right of it.
RectanglePacker binWithOneItem() {
    RectanglePacker packer(100, 100, 0);
    PackRect first;
    packer.insert(60, 40, P::METHOD_RECT_BEST_AREA_FIT, first);
    return packer;
}

TEST(RectanglePacker, InitShiftsTheFreeAreaByThePadding) {
    RectanglePacker packer(128, 64, 2);
    EXPECT_EQ(packer.width(), 128);
    EXPECT_EQ(packer.height(), 64);
    ASSERT_EQ(packer.freeRectangles().size(), 1u);
    // The free area keeps the full 128 x 64 and only moves by the padding, so it ends at 130 x 66.
    // Items are stored with padding added on the right and bottom, which lets a 126-wide item (128
    // stored) still fit.
    EXPECT_EQ(packer.freeRectangles()[0], (PackRect{2, 2, 128, 64}));

    PackRect rect;
    PackRect& result = packer.insert(100, 40, P::METHOD_RECT_BEST_AREA_FIT, rect);
    EXPECT_EQ(&result, &rect);
    EXPECT_EQ(rect, (PackRect{2, 2, 102, 42}));
}

TEST(RectanglePacker, SplitsOverlappedFreeRectanglesAndPrunesContainedOnes) {
    RectanglePacker packer = binWithOneItem();
    EXPECT_EQ(packer.freeRectangles(), (std::vector<PackRect>{{0, 40, 100, 60}, {60, 0, 40, 100}}));

    PackRect rect;
    // In the wide strip 20 x 55 leaves 80 and 5, in the tall one 20 and 45. The shorter leftovers
    // are 5 and 20, so the wide strip wins and is cut into the part below the item and the part
    // right of it.
    packer.insert(20, 55, P::METHOD_RECT_BEST_SHORT_SIDE_FIT, rect);
    EXPECT_EQ(rect, (PackRect{0, 40, 20, 55}));
    // The untouched strip keeps its place; the split pieces of the wide strip follow it.
    EXPECT_EQ(packer.freeRectangles(),
              (std::vector<PackRect>{{60, 0, 40, 100}, {0, 95, 100, 5}, {20, 40, 80, 60}}));
    EXPECT_EQ(packer.usedRectangles(), (std::vector<PackRect>{{0, 0, 60, 40}, {0, 40, 20, 55}}));
}

struct HeuristicCase {
    int w;
    int h;
    int method;
    PackRect expected;
};

// Contact is the only score where more is better. For 20 x 55 the wide strip gives 55 along the
// bin's left edge plus 20 under the first item, 75 in all; the tall strip gives 20 along the top
// plus 40 beside the first item, 60 in all.
TEST(RectanglePacker, EachHeuristicChoosesItsFreeRectangle) {
    // Candidates: the wide strip at (0, 40) and the tall strip at (60, 0).
    const HeuristicCase cases[] = {
        {20, 55, P::METHOD_RECT_BEST_SHORT_SIDE_FIT, {0, 40, 20, 55}},   // leftover 5 down beats 20 across
        {20, 55, P::METHOD_RECT_BEST_LONG_SIDE_FIT, {60, 0, 20, 55}},    // longest leftover 45 beats 80
        {20, 55, P::METHOD_RECT_BEST_AREA_FIT, {60, 0, 20, 55}},         // 2900 left beats 4900
        {20, 55, P::METHOD_RECT_BOTTOM_LEFT_RULE, {60, 0, 20, 55}},      // top side at 55 beats 95
        {20, 55, P::METHOD_RECT_CONTACT_POINT_RULE, {0, 40, 20, 55}},    // contact 75 beats 60
        {30, 10, P::METHOD_RECT_BEST_SHORT_SIDE_FIT, {60, 0, 30, 10}},   // 10 beats 50
        {30, 10, P::METHOD_RECT_BEST_LONG_SIDE_FIT, {0, 40, 30, 10}},    // 70 beats 90
        {30, 10, P::METHOD_RECT_BEST_AREA_FIT, {60, 0, 30, 10}},         // 3700 beats 5700
        {30, 10, P::METHOD_RECT_BOTTOM_LEFT_RULE, {60, 0, 30, 10}},      // 10 beats 50
        {30, 10, P::METHOD_RECT_CONTACT_POINT_RULE, {0, 40, 30, 10}},    // 40 ties 40: the earlier wins
    };
    for (const HeuristicCase& c : cases) {
        // A new bin for each case, since an insertion changes the free list the next case would
        // choose from.
        RectanglePacker packer = binWithOneItem();
        PackRect rect;
        packer.insert(c.w, c.h, c.method, rect);
        EXPECT_EQ(rect, c.expected) << c.w << "x" << c.h << " method " << c.method;
    }
}

TEST(RectanglePacker, AnItemThatFitsNowhereLeavesAnEmptyRectangleAndNoChange) {
    RectanglePacker packer(128, 64, 2);
    // Filled with sevens so that the check can tell a cleared rectangle from one that was never
    // written.
    PackRect rect{7, 7, 7, 7};
    packer.insert(127, 10, P::METHOD_RECT_BEST_AREA_FIT, rect);  // needs 129 across with its padding
    EXPECT_EQ(rect, (PackRect{}));
    EXPECT_EQ(packer.freeRectangles(), (std::vector<PackRect>{{2, 2, 128, 64}}));
    EXPECT_TRUE(packer.usedRectangles().empty());

    packer.insert(126, 62, P::METHOD_RECT_BEST_AREA_FIT, rect);  // exactly W - p by H - p
    EXPECT_EQ(rect, (PackRect{2, 2, 128, 64}));
}

// The method is checked before the output is cleared, so the caller's rectangle survives, unlike
// after an item that finds no room.
TEST(RectanglePacker, RefusesAnUnknownMethodBeforeTouchingAnything) {
    RectanglePacker packer(64, 64, 0);
    for (int method : {0, 6, -1}) {
        PackRect rect{1, 2, 3, 4};
        try {
            packer.insert(8, 8, method, rect);
            // Without this line a call that does not throw would pass unnoticed.
            ADD_FAILURE() << "method " << method << " accepted";
        } catch (const KelvornError& e) {
            EXPECT_EQ(e.message(), "Invalid method.");
        }
        EXPECT_EQ(rect, (PackRect{1, 2, 3, 4}));
    }
    EXPECT_TRUE(packer.usedRectangles().empty());
}

// The free-list pruning as written in its plain form: every rectangle against every later one.
// The packer prunes only the new pieces; both must keep the same list in the same order.
class PlainPruningPacker {
public:
    PlainPruningPacker(int w, int h) : _w(w), _h(h) { _free.push_back({0, 0, w, h}); }

    PackRect insert(int w, int h) {  // best short side fit, as the packer's method 1
        PackRect best{};
        int bestShort = 1 << 30, bestLong = 1 << 30;
        for (const PackRect& f : _free) {
            if (f.width < w || f.height < h) continue;
            const int a = std::abs(f.width - w), b = std::abs(f.height - h);
            const int s = std::min(a, b), l = std::max(a, b);
            // Strict comparisons leave a full tie with the earlier free rectangle.
            if (s < bestShort || (s == bestShort && l < bestLong)) {
                bestShort = s;
                bestLong = l;
                best = {f.x, f.y, w, h};
            }
        }
        // Inserted sides are at least 1, so a zero height can only mean that nothing fitted.
        if (best.height == 0) return best;
        std::vector<PackRect> kept, pieces;
        for (const PackRect& f : _free) {
            if (best.x >= f.right() || best.right() <= f.x || best.y >= f.bottom() || best.bottom() <= f.y) {
                kept.push_back(f);
                continue;
            }
            // Up to four pieces, each spanning the full width or height of the old rectangle, so
            // they may overlap one another. They are appended after the untouched rectangles, in
            // the order above, below, left, right.
            if (best.y > f.y && best.y < f.bottom()) pieces.push_back({f.x, f.y, f.width, best.y - f.y});
            if (best.bottom() < f.bottom()) pieces.push_back({f.x, best.bottom(), f.width, f.bottom() - best.bottom()});
            if (best.x > f.x && best.x < f.right()) pieces.push_back({f.x, f.y, best.x - f.x, f.height});
            if (best.right() < f.right()) pieces.push_back({best.right(), f.y, f.right() - best.right(), f.height});
        }
        _free = kept;
        _free.insert(_free.end(), pieces.begin(), pieces.end());
        auto in = [](const PackRect& a, const PackRect& b) {
            return a.x >= b.x && a.y >= b.y && a.right() <= b.right() && a.bottom() <= b.bottom();
        };
        // Signed indices, because erasing element 0 takes i to -1 before the loop raises it again.
        // Of two equal rectangles the earlier one goes, since the first test already holds for it.
        for (std::ptrdiff_t i = 0; i < std::ssize(_free); ++i) {
            for (std::ptrdiff_t j = i + 1; j < std::ssize(_free); ++j) {
                if (in(_free[i], _free[j])) { _free.erase(_free.begin() + i); --i; break; }
                if (in(_free[j], _free[i])) { _free.erase(_free.begin() + j); --j; }
            }
        }
        return best;
    }
    const std::vector<PackRect>& freeRectangles() const { return _free; }

private:
    int _w, _h;
    std::vector<PackRect> _free;
};

TEST(RectanglePacker, KeepsTheSameFreeListAsPlainPruningOverManyInsertions) {
    // The fixed seed makes a failing run and item number repeatable.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> side(1, 40);
    for (int run = 0; run < 20; ++run) {
        RectanglePacker packer(256, 256, 0);
        PlainPruningPacker plain(256, 256);
        for (int n = 0; n < 80; ++n) {
            const int w = side(random), h = side(random);
            PackRect rect;
            packer.insert(w, h, P::METHOD_RECT_BEST_SHORT_SIDE_FIT, rect);
            // Stops at the first difference, as every later placement depends on the free list
            // left here.
            ASSERT_EQ(rect, plain.insert(w, h)) << "run " << run << " item " << n;
            ASSERT_EQ(packer.freeRectangles(), plain.freeRectangles()) << "run " << run << " item " << n;
        }
    }
}

}  // namespace
}  // namespace quintavo
