#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/art/ArtBitmap.hpp"
#include "platform/geom/Matrix.hpp"

namespace quintavo::platform {

class ArtNode;
struct ArtDrawing;

// The native stage's quality: best draws with antialiasing, low without.
enum class ArtQuality { Best, Low };

struct ArtDrawOptions {
    // From the node's space to the bitmap's pixels; the node's own transform is not applied (draw
    // it through node.matrix() for that).
    Matrix matrix;
    ArtQuality quality = ArtQuality::Best;
    // Smoothing of bitmaps inside the art when they are scaled.
    bool smoothing = true;
    // The node's own filters; its own alpha, visibility and colour transform are never applied, so
    // a snapshot shows the node as the art draws it.
    bool ownFilters = true;
};

// Draws nodes into bitmaps: the node's subtree, the resources it uses and the drawing matrix are
// written as a small SVG document that librsvg renders into the bitmap's cairo surface, over what
// the bitmap holds.
class ArtRenderer final {
public:
    ArtRenderer() = delete;

    // Throws ArtError when librsvg refuses the picture.
    static void draw(const ArtNode& node, ArtBitmap& target, const ArtDrawOptions& options = {});
    // The SVG document that draw renders (for diagnostics and tests).
    static std::string fragment(const ArtNode& node, int width, int height, const ArtDrawOptions& options = {});
    // The untransformed box of what a drawing draws, from librsvg; none when it draws nothing.
    static std::optional<Rectangle> measure(const ArtDrawing& drawing);
    // The boxes of several drawings of one document, in their order, from one picture that holds
    // them all side by side (librsvg reads it once); throws ArtError when librsvg refuses it.
    static std::vector<std::optional<Rectangle>> measureAll(const std::vector<const ArtDrawing*>& drawings);
};

}  // namespace quintavo::platform
