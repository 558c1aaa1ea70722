#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

#include "platform/display/BlendMode.hpp"
#include "platform/geom/Matrix.hpp"
#include "platform/display/TextureSmoothing.hpp"
#include "platform/display/Vertex.hpp"

namespace quintavo::platform {

class TextureSource;

// What a display object draws with: its matrix to the stage, its alpha times its parents', and
// its blend mode with Auto already resolved.
struct RenderState {
    Matrix matrix;
    float alpha = 1;
    BlendMode blend = BlendMode::Normal;
};

// Collects one frame's geometry in stage coordinates and draws it. Consecutive geometry with the
// same texture source, blend mode, smoothing and clip rectangle forms one run, drawn with one
// SDL_RenderGeometry call. The buffers keep their capacity from frame to frame, so once they
// have grown to the size of the scene a frame allocates nothing. Textured triangles too large for
// SDL's software rasterizer are cut into smaller ones when their texture lives on that renderer.
class RenderSupport {
public:
    void begin();
    void addQuad(const Vertex (&corners)[4], const RenderState& state, const TextureSource* source,
                 TextureSmoothing smoothing);
    // Indices are into `vertices`; the caller guarantees they are in range.
    void addTriangles(const Vertex* vertices, size_t numVertices, const int* indices, size_t numIndices,
                      const RenderState& state, const TextureSource* source, TextureSmoothing smoothing);
    // Limits what follows to `stageRect` (within any clip already pushed) until popClip. Returns
    // false, and pushes nothing, when nothing of it remains visible.
    bool pushClip(const Rectangle& stageRect);
    void popClip();
    // Draws every run; returns the number of SDL_RenderGeometry calls made.
    int submit(SDL_Renderer* renderer);

    size_t numRuns() const { return _runs.size(); }
    size_t numVertices() const { return _vertices.size(); }

private:
    struct Run {
        const TextureSource* source;
        BlendMode blend;
        TextureSmoothing smoothing;
        int clip;  // index into _clips, -1 for none
        size_t firstVertex;
        size_t numVertices;
        size_t firstIndex;
        size_t numIndices;
    };

    Run& runFor(const TextureSource* source, BlendMode blend, TextureSmoothing smoothing);
    void appendVertex(const Vertex& v, const RenderState& state);
    // Appends triangle a b c cut into n x n similar triangles.
    void appendCutTriangle(Run& run, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int n);

    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Run> _runs;
    std::vector<SDL_Rect> _clips;
    std::vector<int> _clipStack;
};

}  // namespace quintavo::platform
