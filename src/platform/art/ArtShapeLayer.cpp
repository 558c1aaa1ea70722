/*
 * Records rectangles and circles as a plain list and replays them in order with cairo when the
 * layer is drawn. Recording touches no bitmap, so one list can be drawn repeatedly with different
 * matrices and qualities until it is cleared.
 */
#include "platform/art/ArtShapeLayer.hpp"

#include <cairo.h>

#include <algorithm>
#include <numbers>

namespace quintavo::platform {

void ArtShapeLayer::drawRect(double x, double y, double width, double height, uint32_t rgb, double alpha, Blend blend) {
    _shapes.push_back({false, x, y, width, height, rgb, alpha, blend});
}

// The radius is stored in both size fields, but drawing reads only the width.
void ArtShapeLayer::drawCircle(double centerX, double centerY, double radius, uint32_t rgb, double alpha, Blend blend) {
    _shapes.push_back({true, centerX, centerY, radius, radius, rgb, alpha, blend});
}

void ArtShapeLayer::drawInto(ArtBitmap& target, const Matrix& m, ArtQuality quality) const {
    cairo_t* cr = cairo_create(target.surface());
    cairo_set_antialias(cr, quality == ArtQuality::Best ? CAIRO_ANTIALIAS_GOOD : CAIRO_ANTIALIAS_NONE);
    cairo_matrix_t matrix;
    cairo_matrix_init(&matrix, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_set_matrix(cr, &matrix);
    // The erase blend acts inside the layer only, so the layer is composed as a group first.
    cairo_push_group(cr);
    for (const Shape& shape : _shapes) {
        // DEST_OUT uses only the alpha of the source: an erasing shape with alpha 0.25 leaves 75%
        // of what lies under it in the group, and its colour has no effect.
        cairo_set_operator(cr, shape.blend == Blend::Erase ? CAIRO_OPERATOR_DEST_OUT : CAIRO_OPERATOR_OVER);
        cairo_set_source_rgba(cr, ((shape.rgb >> 16) & 0xFF) / 255.0, ((shape.rgb >> 8) & 0xFF) / 255.0,
                              (shape.rgb & 0xFF) / 255.0, std::clamp(shape.alpha, 0.0, 1.0));
        cairo_new_path(cr);
        if (shape.circle) {
            // A negative radius is drawn as zero.
            cairo_arc(cr, shape.x, shape.y, std::max(shape.width, 0.0), 0, 2 * std::numbers::pi);
        } else {
            cairo_rectangle(cr, shape.x, shape.y, shape.width, shape.height);
        }
        cairo_fill(cr);
    }
    // The finished group becomes the source and is painted once with OVER. Erased places are
    // transparent in it, so the bitmap's old content shows through there instead of being cut
    // away.
    cairo_pop_group_to_source(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_mark_dirty(target.surface());
}

}  // namespace quintavo::platform
