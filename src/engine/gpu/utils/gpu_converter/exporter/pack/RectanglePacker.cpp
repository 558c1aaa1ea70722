#include "engine/gpu/utils/gpu_converter/exporter/pack/RectanglePacker.hpp"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "errors/KelvornError.hpp"

namespace quintavo {

namespace {

bool isKnownMethod(int method) {
    return std::find(RectanglePacker::KNOWN_METHODS.begin(), RectanglePacker::KNOWN_METHODS.end(), method) !=
           RectanglePacker::KNOWN_METHODS.end();
}

// Length shared by the ranges [start1, end1] and [start2, end2]; 0 when they do not meet.
int commonIntervalLength(int start1, int end1, int start2, int end2) {
    if (end1 < start2 || end2 < start1) return 0;
    return std::min(end1, end2) - std::max(start1, start2);
}

bool isContainedIn(const PackRect& a, const PackRect& b) {
    return a.x >= b.x && a.y >= b.y && a.right() <= b.right() && a.bottom() <= b.bottom();
}

}  // namespace

RectanglePacker::RectanglePacker(int width, int height, int padding) { init(width, height, padding); }

void RectanglePacker::init(int width, int height, int padding) {
    _padding = padding;
    _binWidth = width - padding;
    _binHeight = height - padding;
    _usedRectangles.clear();
    _freeRectangles.clear();
    // The free area is shifted by the padding: an item's own padding goes after it, so the leading
    // padding keeps items off the left and top edges.
    _freeRectangles.push_back({padding, padding, width, height});
}

PackRect& RectanglePacker::insert(int w, int h, int method, PackRect& rect) {
    if (!isKnownMethod(method)) throw KelvornError("Invalid method.");
    const int paddedW = w + _padding;
    const int paddedH = h + _padding;
    PackRect place;
    if (!findPosition(paddedW, paddedH, method, place)) {
        rect = {};
        return rect;
    }
    rect = place;
    placeRect(place);
    return rect;
}

bool RectanglePacker::findPosition(int w, int h, int method, PackRect& place) const {
    constexpr double LARGEST = std::numeric_limits<double>::max();
    Score best{LARGEST, LARGEST};
    double bestContact = -1;
    bool found = false;
    for (const PackRect& free : _freeRectangles) {
        if (free.width < w || free.height < h) continue;
        const double leftoverAcross = std::abs(free.width - w);
        const double leftoverDown = std::abs(free.height - h);
        const double shortSide = std::min(leftoverAcross, leftoverDown);
        const double longSide = std::max(leftoverAcross, leftoverDown);
        bool better = false;
        switch (method) {
            case METHOD_RECT_BEST_SHORT_SIDE_FIT:
                better = shortSide < best.score1 || (shortSide == best.score1 && longSide < best.score2);
                if (better) best = {shortSide, longSide};
                break;
            case METHOD_RECT_BOTTOM_LEFT_RULE: {
                const double top = static_cast<double>(free.y) + h;
                better = top < best.score1 || (top == best.score1 && free.x < best.score2);
                if (better) best = {top, static_cast<double>(free.x)};
                break;
            }
            case METHOD_RECT_CONTACT_POINT_RULE: {
                const double contact = contactScore(free.x, free.y, w, h);
                better = contact > bestContact;
                if (better) bestContact = contact;
                break;
            }
            case METHOD_RECT_BEST_LONG_SIDE_FIT:
                better = longSide < best.score2 || (longSide == best.score2 && shortSide < best.score1);
                if (better) best = {shortSide, longSide};
                break;
            case METHOD_RECT_BEST_AREA_FIT: {
                const double areaFit =
                    static_cast<double>(free.width) * free.height - static_cast<double>(w) * h;
                better = areaFit < best.score1 || (areaFit == best.score1 && shortSide < best.score2);
                if (better) best = {areaFit, shortSide};
                break;
            }
            default:
                break;
        }
        if (better) {
            place = {free.x, free.y, w, h};
            found = true;
        }
    }
    return found;
}

double RectanglePacker::contactScore(int x, int y, int w, int h) const {
    // The free area's borders are shifted by the padding (see init).
    const int left = _padding;
    const int right = _binWidth + 2 * _padding;
    const int top = _padding;
    const int bottom = _binHeight + 2 * _padding;
    double score = 0;
    if (x == left || x + w == right) score += h;
    if (y == top || y + h == bottom) score += w;
    for (const PackRect& used : _usedRectangles) {
        if (used.x == x + w || used.right() == x) score += commonIntervalLength(used.y, used.bottom(), y, y + h);
        if (used.y == y + h || used.bottom() == y) score += commonIntervalLength(used.x, used.right(), x, x + w);
    }
    return score;
}

void RectanglePacker::placeRect(const PackRect& node) {
    // Only the rectangles that were free before this placement are split; the pieces go to the end.
    size_t count = _freeRectangles.size();
    for (size_t i = 0; i < count;) {
        if (splitFreeNode(_freeRectangles[i], node)) {
            _freeRectangles.erase(_freeRectangles.begin() + static_cast<std::ptrdiff_t>(i));
            --count;
        } else {
            ++i;
        }
    }
    pruneFreeList(static_cast<std::ptrdiff_t>(count));
    _usedRectangles.push_back(node);
}

bool RectanglePacker::splitFreeNode(PackRect freeNode, const PackRect& usedNode) {
    if (usedNode.x >= freeNode.right() || usedNode.right() <= freeNode.x || usedNode.y >= freeNode.bottom() ||
        usedNode.bottom() <= freeNode.y) {
        return false;
    }
    if (usedNode.y > freeNode.y && usedNode.y < freeNode.bottom()) {
        _freeRectangles.push_back({freeNode.x, freeNode.y, freeNode.width, usedNode.y - freeNode.y});
    }
    if (usedNode.bottom() < freeNode.bottom()) {
        _freeRectangles.push_back(
            {freeNode.x, usedNode.bottom(), freeNode.width, freeNode.bottom() - usedNode.bottom()});
    }
    if (usedNode.x > freeNode.x && usedNode.x < freeNode.right()) {
        _freeRectangles.push_back({freeNode.x, freeNode.y, usedNode.x - freeNode.x, freeNode.height});
    }
    if (usedNode.right() < freeNode.right()) {
        _freeRectangles.push_back({usedNode.right(), freeNode.y, freeNode.right() - usedNode.right(), freeNode.height});
    }
    return true;
}

void RectanglePacker::pruneFreeList(std::ptrdiff_t firstNew) {
    // The same result as comparing every rectangle with every later one (removing the earlier one
    // when the later holds it, else the later one when the earlier holds it), in far fewer steps:
    // the rectangles before firstNew were pruned already and each new piece lies inside a rectangle
    // that was split, so no old rectangle can lie inside a new piece. Only new pieces can go, and
    // those inside an old rectangle go whatever the order.
    auto& list = _freeRectangles;
    for (std::ptrdiff_t j = firstNew; j < std::ssize(list);) {
        bool inOld = false;
        for (std::ptrdiff_t i = 0; i < firstNew && !inOld; ++i) inOld = isContainedIn(list[j], list[i]);
        if (inOld) {
            list.erase(list.begin() + j);
        } else {
            ++j;
        }
    }
    for (std::ptrdiff_t i = firstNew; i < std::ssize(list); ++i) {
        for (std::ptrdiff_t j = i + 1; j < std::ssize(list); ++j) {
            if (isContainedIn(list[i], list[j])) {
                list.erase(list.begin() + i);
                --i;
                break;
            }
            if (isContainedIn(list[j], list[i])) {
                list.erase(list.begin() + j);
                --j;
            }
        }
    }
}

void RectanglePacker::destroy() {
    _usedRectangles.clear();
    _freeRectangles.clear();
}

}  // namespace quintavo
