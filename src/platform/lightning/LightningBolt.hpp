#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/animation/ITweenTarget.hpp"
#include "platform/geom/Point.hpp"
#include "platform/lightning/LightningStyle.hpp"

namespace quintavo::platform {

class Mesh;

// A jagged, branching line of light between two points. Each draw makes a new random shape along
// the same way, so a bolt drawn every frame flickers. It draws into a mesh that many bolts share,
// so all of them take one draw call. Tweens animate its "alpha".
class LightningBolt final : public ITweenTarget {
public:
    // A uniform real in [0, 1).
    using Random = std::function<double()>;
    // The most straight pieces on one line, however long it is.
    static constexpr int MAX_SEGMENTS = 48;

    // Throws std::invalid_argument without a random source.
    LightningBolt(Point from, Point to, uint32_t color, const LightningStyle& style, double scale, Random random);

    Point from() const { return _from; }
    Point to() const { return _to; }
    float alpha() const { return _alpha; }
    // Kept within 0 to 1.
    void setAlpha(double alpha);

    // Makes a new shape and appends its triangles to the mesh; draws nothing while transparent.
    void drawInto(Mesh& mesh);
    // The main line of the last shape, from `from` to `to`.
    const std::vector<Point>& path() const { return _main; }

    std::optional<TweenProperty> tweenProperty(std::string_view name) override;

private:
    double spread() { return _random() * 2 - 1; }
    void makeLine(Point from, Point to, double jaggedness, std::vector<Point>& line);
    void makeShape();
    void drawStrip(Mesh& mesh, const std::vector<Point>& line, double halfWidth, float alpha, uint32_t color) const;

    Point _from;
    Point _to;
    uint32_t _color;
    LightningStyle _style;
    double _scale;
    Random _random;
    float _alpha = 1;
    std::vector<Point> _main;
    std::vector<std::vector<Point>> _branches;
};

}  // namespace quintavo::platform
