/*
 * Turns a frame's quads and triangles into SDL vertices in stage space and draws them in runs.
 * begin empties the buffers, addQuad and addTriangles append geometry under the clip on top of the
 * stack, and submit draws the runs in the order they were added, so later geometry covers earlier.
 * Runs refer to the shared buffers by index, because the buffers may move in memory while they
 * grow.
 */
#include "platform/display/RenderSupport.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/TextureSource.hpp"

namespace quintavo::platform {

namespace {

SDL_BlendMode toSdl(BlendMode mode) {
    switch (mode) {
        case BlendMode::Add: return SDL_BLENDMODE_ADD;
        case BlendMode::None: return SDL_BLENDMODE_NONE;
        default: return SDL_BLENDMODE_BLEND;
    }
}

SDL_ScaleMode toSdl(TextureSmoothing smoothing) {
    switch (smoothing) {
        case TextureSmoothing::None: return SDL_ScaleModeNearest;
        case TextureSmoothing::Trilinear: return SDL_ScaleModeBest;
        default: return SDL_ScaleModeLinear;
    }
}

uint8_t toByte(float unit) {
    if (!(unit > 0)) return 0;  // also NaN
    if (unit >= 1) return 255;
    // Adding 0.5 rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128.
    return static_cast<uint8_t>(unit * 255.0f + 0.5f);
}

}  // namespace

void RenderSupport::begin() {
    _vertices.clear();
    _indices.clear();
    _runs.clear();
    _clips.clear();
    _clipStack.clear();
}

RenderSupport::Run& RenderSupport::runFor(const TextureSource* source, BlendMode blend, TextureSmoothing smoothing) {
    const int clip = _clipStack.empty() ? -1 : _clipStack.back();
    if (!_runs.empty()) {
        Run& last = _runs.back();
        // Smoothing only matters for textured geometry.
        const bool sameSmoothing = source == nullptr || last.smoothing == smoothing;
        // Only the last run may grow; adding to an earlier one would change what covers what.
        if (last.source == source && last.blend == blend && sameSmoothing && last.clip == clip) return last;
    }
    _runs.push_back({source, blend, smoothing, clip, _vertices.size(), 0, _indices.size(), 0});
    return _runs.back();
}

void RenderSupport::appendVertex(const Vertex& v, const RenderState& state) {
    const Matrix& m = state.matrix;
    SDL_Vertex out;
    out.position.x = m.a * v.x + m.c * v.y + m.tx;
    out.position.y = m.b * v.x + m.d * v.y + m.ty;
    out.color.r = static_cast<uint8_t>(v.color >> 16);
    out.color.g = static_cast<uint8_t>(v.color >> 8);
    out.color.b = static_cast<uint8_t>(v.color);
    out.color.a = toByte(v.alpha * state.alpha);
    out.tex_coord.x = v.u;
    out.tex_coord.y = v.v;
    _vertices.push_back(out);
}

void RenderSupport::addQuad(const Vertex (&corners)[4], const RenderState& state, const TextureSource* source,
                            TextureSmoothing smoothing) {
    // Two triangles that share the diagonal from corner 1 (top right) to corner 2 (bottom left).
    static constexpr int QUAD_INDICES[6] = {0, 1, 2, 1, 3, 2};
    addTriangles(corners, 4, QUAD_INDICES, 6, state, source, smoothing);
}

void RenderSupport::addTriangles(const Vertex* vertices, size_t numVertices, const int* indices, size_t numIndices,
                                 const RenderState& state, const TextureSource* source, TextureSmoothing smoothing) {
    Run& run = runFor(source, state.blend, smoothing);
    // Indices count from the run's first vertex, as submit hands SDL a pointer to that vertex. The
    // second quad of a run has base 4 and so the indices 4, 5, 6, 5, 7, 6.
    const int base = static_cast<int>(run.numVertices);
    for (size_t i = 0; i < numVertices; ++i) appendVertex(vertices[i], state);
    for (size_t i = 0; i < numIndices; ++i) _indices.push_back(base + indices[i]);
    run.numVertices += numVertices;
    run.numIndices += numIndices;
}

bool RenderSupport::pushClip(const Rectangle& stageRect) {
    SDL_Rect rect;
    rect.x = static_cast<int>(std::lround(stageRect.left()));
    rect.y = static_cast<int>(std::lround(stageRect.top()));
    // Rounds the edges, not the size, so that neighbouring clips meet without a gap: left 0.4 and
    // right 10.6 give x = 0 and w = 11.
    rect.w = static_cast<int>(std::lround(stageRect.right())) - rect.x;
    rect.h = static_cast<int>(std::lround(stageRect.bottom())) - rect.y;
    if (!_clipStack.empty()) {
        // The top clip is already cut to those below it, so one intersection is enough.
        const SDL_Rect outer = _clips[static_cast<size_t>(_clipStack.back())];
        SDL_Rect inner;
        if (!SDL_IntersectRect(&outer, &rect, &inner)) return false;
        rect = inner;
    }
    if (rect.w <= 0 || rect.h <= 0) return false;
    _clips.push_back(rect);
    // The stack holds indices; popClip leaves the rectangle in _clips, where runs still refer to
    // it until submit.
    _clipStack.push_back(static_cast<int>(_clips.size()) - 1);
    return true;
}

void RenderSupport::popClip() {
    if (!_clipStack.empty()) _clipStack.pop_back();
}

int RenderSupport::submit(SDL_Renderer* renderer) {
    int calls = 0;
    int currentClip = -1;
    for (const Run& run : _runs) {
        if (run.numIndices == 0) continue;
        SDL_Texture* texture = nullptr;
        if (run.source != nullptr) {
            texture = run.source->sdlTexture();
            if (texture == nullptr) continue;  // lost with the context; it returns on restore
            // SDL takes the blend mode from the texture when there is one, otherwise from the
            // renderer's draw blend mode.
            SDL_SetTextureBlendMode(texture, toSdl(run.blend));
            SDL_SetTextureScaleMode(texture, toSdl(run.smoothing));
        } else {
            SDL_SetRenderDrawBlendMode(renderer, toSdl(run.blend));
        }
        if (run.clip != currentClip) {
            SDL_RenderSetClipRect(renderer, run.clip < 0 ? nullptr : &_clips[static_cast<size_t>(run.clip)]);
            currentClip = run.clip;
        }
        SDL_RenderGeometry(renderer, texture, &_vertices[run.firstVertex], static_cast<int>(run.numVertices),
                           &_indices[run.firstIndex], static_cast<int>(run.numIndices));
        ++calls;
    }
    // Leaves the renderer unclipped for whatever is drawn next.
    if (currentClip >= 0) SDL_RenderSetClipRect(renderer, nullptr);
    return calls;
}

}  // namespace quintavo::platform
