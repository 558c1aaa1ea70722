#pragma once

#include <memory>
#include <vector>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/TextureSmoothing.hpp"
#include "platform/display/Vertex.hpp"

namespace quintavo::platform {

class Quad;
class TextureSource;

// Copies of many quads and images, drawn together: consecutive copies of one texture source and
// blend mode take a single draw call. reset keeps the storage, so a batch rebuilt every frame
// allocates nothing once it has held its largest number of quads.
class QuadBatch final : public DisplayObject {
public:
    static std::shared_ptr<QuadBatch> create() { return std::shared_ptr<QuadBatch>(new QuadBatch()); }

    // Copies the quad (or image) as it shows in its parent's space, or through `matrix` when one
    // is given, with its alpha times `alpha` and its blend mode. An invisible quad adds nothing.
    void addQuad(const Quad& quad, float alpha = 1, const Matrix* matrix = nullptr);
    void reset();
    size_t numQuads() const { return _quads.size(); }

    void render(RenderSupport& support, const RenderState& state) override;

protected:
    Rectangle localBounds() const override;

private:
    QuadBatch() = default;

    struct Copy {
        Vertex corners[4];
        std::shared_ptr<TextureSource> source;
        TextureSmoothing smoothing;
        BlendMode blend;
    };
    std::vector<Copy> _quads;
};

}  // namespace quintavo::platform
