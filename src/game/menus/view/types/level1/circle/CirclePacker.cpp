/*
 * Builds the sites of a hexagonal cluster by growing outwards from the centre. The first six sites
 * form a frontier; each further ring asks every unused frontier site for its six neighbours and
 * keeps those that lie farther out and are not yet present. The site count is then compared with
 * the formula for full rings, and a second duplicate pass runs unless it matches. Callers can rely
 * on the centre being at index 0.
 */
#include "game/menus/view/types/level1/circle/CirclePacker.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "errors/KelvornError.hpp"
#include "loggers/LoggerFactory.hpp"

namespace quintavo {

namespace {

using platform::Point;

constexpr const char* LOGGER_NAME = "CirclePacker";

// A site already in the result; marked means its neighbours have been tried, so later rings pass
// over it.
struct FrontierEntry {
    Point point;
    bool marked = false;
};

long long millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

// Compares by distance because the same site reached from two neighbours differs by rounding in
// cos and sin. The comparison is strict, and count must not exceed the size of points.
bool hasPointCloserThan(const std::vector<Point>& points, size_t count, Point p, double tolerance) {
    return std::any_of(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(count),
                       [&](const Point& q) { return Point::distance(p, q) < tolerance; });
}

}  // namespace

CirclePacker::CirclePacker() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

// Ring k adds 6k sites, so two rings give 1 + 6 + 12 = 19.
int32_t CirclePacker::expectedCount(int32_t numLines) { return 1 + 3 * numLines * (numLines + 1); }

std::vector<Point> CirclePacker::getRoundLocations(double rotationInRadians, double radius, Point missilePos) {
    std::vector<Point> points;
    points.reserve(NUM_ROUND_LOCATIONS_PER_CIRCLE);
    for (int32_t k = 0; k < NUM_ROUND_LOCATIONS_PER_CIRCLE; ++k) {
        const double angle = rotationInRadians + k * ALPHA;
        points.push_back({missilePos.x + radius * std::cos(angle), missilePos.y + radius * std::sin(angle)});
    }
    return points;
}

std::vector<Point> CirclePacker::pack(Point centerPt, int32_t numLines, double missileRadius) {
    const auto logger = LoggerFactory::getLogger(LOGGER_NAME);
    const auto start = std::chrono::steady_clock::now();
    const double step = 2 * missileRadius;
    const double tolerance = missileRadius * DUPLICATE_TOLERANCE_FACTOR;

    std::vector<Point> result{centerPt};
    std::vector<FrontierEntry> frontier;
    for (const Point& p : getRoundLocations(0, step, centerPt)) {
        result.push_back(p);
        frontier.push_back({p});
    }
    logger->warning("creating first round missiles in " + std::to_string(millisecondsSince(start)) + " ms.");

    for (int32_t ring = 2; ring <= numLines; ++ring) {
        std::vector<FrontierEntry> newEntries;
        // New sites wait in newEntries until the ring is done; adding them at once would invite
        // growth by more than one ring per pass.
        const size_t present = frontier.size();
        for (size_t i = 0; i < present; ++i) {
            if (frontier[i].marked) continue;
            frontier[i].marked = true;
            const Point entry = frontier[i].point;
            const double entryDistance = Point::distance(entry, centerPt);
            for (const Point& neighbour : getRoundLocations(0, step, entry)) {
                // Sites nearer the centre or equally far were reached from further in or belong to
                // this ring, so growth goes outwards only.
                if (Point::distance(neighbour, centerPt) <= entryDistance) continue;
                // Adjacent frontier sites share outer neighbours; the second to offer one is
                // refused here.
                if (hasPointCloserThan(result, result.size(), neighbour, tolerance)) continue;
                result.push_back(neighbour);
                newEntries.push_back({neighbour});
            }
        }
        frontier.insert(frontier.end(), newEntries.begin(), newEntries.end());
    }
    logger->debug("creating all round missiles in " + std::to_string(millisecondsSince(start)) + " ms.");

    // Outside 1 to 4 rings the pass below runs whatever the count. With numLines 0 the result has
    // 7 points, and they go through it too.
    const bool expected = numLines >= 1 && numLines <= 4 &&
                          static_cast<int32_t>(result.size()) == expectedCount(numLines);
    if (expected) {
        logger->debug("No duplicates");
        return result;
    }
    const auto dedupeStart = std::chrono::steady_clock::now();
    std::vector<Point> unique;
    unique.reserve(result.size());
    for (const Point& p : result) {
        // The first of two close points stays, so the order and the centre's place at the front
        // survive.
        if (!hasPointCloserThan(unique, unique.size(), p, tolerance)) unique.push_back(p);
    }
    logger->debug("removed duplicates " + std::to_string(result.size() - unique.size()) + " in " +
                  std::to_string(millisecondsSince(dedupeStart)) + " ms.");
    return unique;
}

}  // namespace quintavo
