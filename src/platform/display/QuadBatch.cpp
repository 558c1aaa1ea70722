/*
 * Keeps finished copies of quads, already moved into the batch's own space, so later changes to a
 * quad do not show until it is added again. addQuad works matrix and alpha into the corners once;
 * render passes the copies on in the order they were added.
 */
#include "platform/display/QuadBatch.hpp"

#include "platform/display/Quad.hpp"
#include "platform/display/RenderSupport.hpp"

namespace quintavo::platform {

void QuadBatch::addQuad(const Quad& quad, float alpha, const Matrix* matrix) {
    if (!quad.visible()) return;
    const Matrix& m = matrix != nullptr ? *matrix : quad.transformationMatrix();
    const float quadAlpha = alpha * quad.alpha();
    Copy& copy = _quads.emplace_back();
    quad.getVertices(copy.corners);
    for (Vertex& v : copy.corners) {
        const Point p = m.apply(v.x, v.y);
        v.x = p.x;
        v.y = p.y;
        v.alpha *= quadAlpha;
    }
    copy.source = quad.drawnSource();
    copy.smoothing = quad.drawnSmoothing();
    copy.blend = quad.blendMode();
}

void QuadBatch::reset() { _quads.clear(); }

Rectangle QuadBatch::localBounds() const {
    if (_quads.empty()) return {};
    // Starting from the first copy keeps the origin out of the bounds, which an empty start
    // rectangle would pull in.
    Rectangle bounds = boundsOfVertices(_quads[0].corners, 4);
    for (const Copy& copy : _quads) bounds = bounds.unionWith(boundsOfVertices(copy.corners, 4));
    return bounds;
}

void QuadBatch::render(RenderSupport& support, const RenderState& state) {
    RenderState quadState = state;
    for (const Copy& copy : _quads) {
        quadState.blend = copy.blend == BlendMode::Auto ? state.blend : copy.blend;
        support.addQuad(copy.corners, quadState, copy.source.get(), copy.smoothing);
    }
}

}  // namespace quintavo::platform
