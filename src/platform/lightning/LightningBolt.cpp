/*
 * Builds a jagged bolt with side branches and adds it to a mesh as bands of triangles. Each
 * drawInto with an alpha above 0 makes a new random shape, so one bolt changes from draw to draw.
 * makeShape lays the main line and then starts the branches from its inner points, both through
 * makeLine; drawStrip then draws each line twice, as a wide glow and as a narrow core. The point
 * vectors are kept and refilled between draws.
 */
#include "platform/lightning/LightningBolt.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/display/Mesh.hpp"

namespace quintavo::platform {
namespace {

// A white-hot core: the bolt's colour halfway to white.
uint32_t towardsWhite(uint32_t color) {
    uint32_t result = 0;
    // Each channel is averaged with 255 by itself, so none carries into the next: 0x0000FF gives
    // 0x7F7FFF.
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t c = (color >> shift) & 0xFF;
        result |= ((c + 255) / 2) << shift;
    }
    return result;
}

}  // namespace

LightningBolt::LightningBolt(Point from, Point to, uint32_t color, const LightningStyle& style, double scale,
                             Random random)
    : _from(from), _to(to), _color(color & 0xFFFFFF), _style(style), _scale(scale > 0 ? scale : 1),
      _random(std::move(random)) {
    if (!_random) throw std::invalid_argument("A lightning bolt needs a random source");
    // A line has at most MAX_SEGMENTS pieces and one point more, so refilling it needs no new
    // allocation.
    _main.reserve(MAX_SEGMENTS + 1);
    _branches.resize(static_cast<size_t>(std::max(0, _style.branches)));
    for (auto& branch : _branches) branch.reserve(MAX_SEGMENTS + 1);
}

// NaN is caught first because clamp would let it through.
void LightningBolt::setAlpha(double alpha) { _alpha = std::isnan(alpha) ? 0.0f : static_cast<float>(std::clamp(alpha, 0.0, 1.0)); }

std::optional<TweenProperty> LightningBolt::tweenProperty(std::string_view name) {
    if (name != "alpha") return std::nullopt;
    // Both functions capture this, so the bolt must outlive the property.
    return TweenProperty{[this] { return static_cast<double>(_alpha); }, [this](double value) { setAlpha(value); }};
}

// A line that wanders to either side of the straight way and comes back to it at both ends.
void LightningBolt::makeLine(Point from, Point to, double jaggedness, std::vector<Point>& line) {
    line.clear();
    const Point way = to - from;
    const double length = way.length();
    // Length 95 with pieces of 10 gives ceil(9.5) = 10 segments, if MAX_SEGMENTS allows; zero
    // length still gives one.
    const int segments = std::clamp(static_cast<int>(std::ceil(length / (_style.segmentLength * _scale))), 1, MAX_SEGMENTS);
    const Point normal = length > 0 ? Point{-way.y / length, way.x / length} : Point{};
    double offset = 0;
    line.push_back(from);
    for (int i = 1; i < segments; ++i) {
        const double t = static_cast<double>(i) / segments;
        // Half of the last offset carries over, so neighbouring points drift together instead of
        // jumping independently.
        offset = offset * 0.5 + spread() * jaggedness;
        // Narrowing towards both ends keeps the line on its endpoints.
        const double envelope = std::sqrt(std::sin(std::numbers::pi * t));
        line.push_back(from + way * t + normal * (offset * envelope));
    }
    line.push_back(to);
}

void LightningBolt::makeShape() {
    const Point way = _to - _from;
    const double length = way.length();
    // The second limit keeps a short bolt from straying out of proportion to its length.
    const double jaggedness = std::min(_style.jaggedness * _scale, _style.maxStrayOfLength * length);
    makeLine(_from, _to, jaggedness, _main);
    for (auto& branch : _branches) {
        branch.clear();
        if (_main.size() < 3) continue;
        // With 11 points a random value of 0.5 gives index 5; a value of 1 would give 10, the end
        // point, and is held at 9 below.
        const size_t at = 1 + static_cast<size_t>(_random() * static_cast<double>(_main.size() - 2));
        const Point start = _main[std::min(at, _main.size() - 2)];
        const double angle = std::atan2(way.y, way.x) + (_random() < 0.5 ? -1 : 1) * (0.3 + 0.4 * _random());
        const double reach = length * (0.15 + 0.2 * _random());
        const Point end = start + Point{std::cos(angle), std::sin(angle)} * reach;
        makeLine(start, end, jaggedness * 0.6, branch);
    }
}

// The line as a band of triangles, its half width narrowing to a third along the way.
void LightningBolt::drawStrip(Mesh& mesh, const std::vector<Point>& line, double halfWidth, float alpha,
                              uint32_t color) const {
    if (line.size() < 2) return;
    const size_t last = line.size() - 1;
    int previous = -1;
    for (size_t i = 0; i <= last; ++i) {
        // Taken across both neighbours, so the band's edge at a joint splits the bend; an end
        // point has just one neighbour.
        const Point along = line[std::min(i + 1, last)] - line[i == 0 ? 0 : i - 1];
        const double length = along.length();
        const Point normal = length > 0 ? Point{-along.y / length, along.x / length} : Point{0, 1};
        const double width = halfWidth * (1 - 0.66 * static_cast<double>(i) / static_cast<double>(last));
        const Point left = line[i] + normal * width;
        const Point right = line[i] - normal * width;
        const int l = mesh.addVertex({static_cast<float>(left.x), static_cast<float>(left.y), 0, 0, color, alpha});
        const int r = mesh.addVertex({static_cast<float>(right.x), static_cast<float>(right.y), 0, 0, color, alpha});
        if (previous >= 0) {
            // previous + 1 is the right vertex of the last pair, which relies on addVertex
            // numbering vertices consecutively.
            mesh.addTriangle(previous, previous + 1, l);
            mesh.addTriangle(previous + 1, r, l);
        }
        previous = l;
    }
}

void LightningBolt::drawInto(Mesh& mesh) {
    if (_alpha <= 0) return;
    makeShape();
    const double core = _style.thickness * _scale / 2;
    const double glow = core * _style.glowWidth;
    const auto glowAlpha = static_cast<float>(_alpha * _style.glowAlpha);
    const uint32_t coreColor = towardsWhite(_color);
    // The glow of every line goes in before the first core, so the cores lie on top when triangles
    // are drawn in order.
    drawStrip(mesh, _main, glow, glowAlpha, _color);
    for (const auto& branch : _branches) drawStrip(mesh, branch, glow * 0.6, glowAlpha, _color);
    drawStrip(mesh, _main, core, _alpha, coreColor);
    for (const auto& branch : _branches) drawStrip(mesh, branch, core * 0.6, _alpha, coreColor);
}

}  // namespace quintavo::platform
