#pragma once

#include <cmath>

namespace quintavo::platform {

// A point or a displacement in pixels (origin top left, y pointing down).
struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(const Point&, const Point&) = default;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }

    double length() const { return std::hypot(x, y); }
    static double distance(Point a, Point b) { return (a - b).length(); }
    static double distanceSquared(Point a, Point b) {
        const Point d = a - b;
        return d.x * d.x + d.y * d.y;
    }
};

}  // namespace quintavo::platform
