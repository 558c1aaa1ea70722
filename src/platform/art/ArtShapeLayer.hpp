#pragma once

#include <cstdint>
#include <vector>

#include "platform/art/ArtBitmap.hpp"
#include "platform/geom/Matrix.hpp"
#include "platform/art/ArtRenderer.hpp"

namespace quintavo::platform {

// Native shapes drawn by code on one layer: filled rectangles and circles, each with the normal
// blend or the erase blend, which cuts its shape out of what the layer drew before it.
class ArtShapeLayer final {
public:
    enum class Blend { Normal, Erase };

    void drawRect(double x, double y, double width, double height, uint32_t rgb, double alpha, Blend blend = Blend::Normal);
    void drawCircle(double centerX, double centerY, double radius, uint32_t rgb, double alpha,
                    Blend blend = Blend::Normal);
    void clear() { _shapes.clear(); }
    bool empty() const { return _shapes.empty(); }

    // Composes the layer on its own, then draws it through the matrix over what the bitmap holds.
    void drawInto(ArtBitmap& target, const Matrix& matrix = {}, ArtQuality quality = ArtQuality::Best) const;

private:
    struct Shape {
        bool circle;
        double x, y, width, height;  // a circle: centre and radius in x, y, width
        uint32_t rgb;
        double alpha;
        Blend blend;
    };
    std::vector<Shape> _shapes;
};

}  // namespace quintavo::platform
