#include "platform/display/RenderSupport.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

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

// SDL 2.26's software rasterizer multiplies a textured triangle's doubled area, counted in half
// pixels, by a texel coordinate in 32-bit integers; past 2^31 it samples the wrong rows or reads
// outside the texture. Triangles are cut until that product stays within half the range.
constexpr double SOFTWARE_TRIANGLE_LIMIT = 1 << 30;
// Beyond this many cuts a side the triangle is hundreds of screens large and is not drawn.
constexpr int MAX_CUTS = 256;

// The product that SDL's software rasterizer forms for a triangle: its doubled area in half
// pixels times its largest texel coordinate. `area2` is the doubled area in pixels.
double rasterizerProduct(double area2, const DrawnVertex* vertices, size_t count, const TextureSource& source) {
    float texel = 0;
    for (size_t i = 0; i < count; ++i) {
        texel = std::max({texel, std::abs(vertices[i].u) * static_cast<float>(source.width()),
                          std::abs(vertices[i].v) * static_cast<float>(source.height())});
    }
    return 4 * area2 * (static_cast<double>(texel) + 1);
}

// Whether no triangle among these vertices can reach the limit: none is larger than their box.
bool fitsSoftwareRasterizer(const DrawnVertex* vertices, size_t count, const TextureSource& source) {
    const Rectangle box = boundsOfVertices(vertices, count);
    const double area = static_cast<double>(box.width) * box.height;
    return rasterizerProduct(area, vertices, count, source) < SOFTWARE_TRIANGLE_LIMIT;  // false for NaN
}

// Into how many parts each side of triangle a b c must be cut (1: none) so that the software
// rasterizer draws it right; 0 when no number of cuts can (or the numbers are not finite).
int softwareCuts(const DrawnVertex& a, const DrawnVertex& b, const DrawnVertex& c, const TextureSource& source) {
    const double area2 = std::abs(double(b.x - a.x) * (c.y - a.y) - double(b.y - a.y) * (c.x - a.x));
    const DrawnVertex corners[3] = {a, b, c};
    const double product = rasterizerProduct(area2, corners, 3, source);
    if (product < SOFTWARE_TRIANGLE_LIMIT) return 1;
    if (!std::isfinite(product)) return 0;
    // A power of two keeps the cut points exact in floats: where a side's ends lie on whole
    // pixels and texels, most cut points do too, and SDL's truncation to whole numbers then
    // moves no seam off its place.
    const double needed = std::sqrt(product / SOFTWARE_TRIANGLE_LIMIT);
    int cuts = 2;
    while (cuts < needed && cuts <= MAX_CUTS) cuts *= 2;
    return cuts > MAX_CUTS ? 0 : cuts;
}

// The point at `i`/n of the way along a to b plus `j`/n along a to c, every attribute carried along.
DrawnVertex latticePoint(const DrawnVertex& a, const DrawnVertex& b, const DrawnVertex& c, int i, int j, int n) {
    const float s = static_cast<float>(i) / static_cast<float>(n);
    const float t = static_cast<float>(j) / static_cast<float>(n);
    const auto lerp = [s, t](float va, float vb, float vc) { return va + (vb - va) * s + (vc - va) * t; };
    const auto channel = [&](uint8_t DrawnVertex::*field) {
        const float along = lerp(a.*field, b.*field, c.*field);
        return static_cast<uint8_t>(std::clamp(std::lround(along), 0L, 255L));
    };
    DrawnVertex out;
    out.x = lerp(a.x, b.x, c.x);
    out.y = lerp(a.y, b.y, c.y);
    out.r = channel(&DrawnVertex::r);
    out.g = channel(&DrawnVertex::g);
    out.b = channel(&DrawnVertex::b);
    out.a = channel(&DrawnVertex::a);
    out.u = lerp(a.u, b.u, c.u);
    out.v = lerp(a.v, b.v, c.v);
    return out;
}

// The renderer reads the colour bytes of a vertex as an SDL_Color.
static_assert(sizeof(SDL_Color) == 4 && offsetof(SDL_Color, a) == 3);
static_assert(offsetof(DrawnVertex, g) == offsetof(DrawnVertex, r) + 1 &&
              offsetof(DrawnVertex, b) == offsetof(DrawnVertex, r) + 2 &&
              offsetof(DrawnVertex, a) == offsetof(DrawnVertex, r) + 3);
constexpr int STRIDE = sizeof(DrawnVertex);

void setClip(SDL_Renderer* renderer, const ClipRect* clip) {
    if (clip == nullptr) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    const SDL_Rect rect{clip->x, clip->y, clip->width, clip->height};
    SDL_RenderSetClipRect(renderer, &rect);
}

uint8_t toByte(float unit) {
    if (!(unit > 0)) return 0;  // also NaN
    if (unit >= 1) return 255;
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
        if (last.source == source && last.blend == blend && sameSmoothing && last.clip == clip) return last;
    }
    _runs.push_back({source, blend, smoothing, clip, _vertices.size(), 0, _indices.size(), 0});
    return _runs.back();
}

void RenderSupport::appendVertex(const Vertex& v, const RenderState& state) {
    const Matrix& m = state.matrix;
    DrawnVertex out;
    out.x = m.a * v.x + m.c * v.y + m.tx;
    out.y = m.b * v.x + m.d * v.y + m.ty;
    out.r = static_cast<uint8_t>(v.color >> 16);
    out.g = static_cast<uint8_t>(v.color >> 8);
    out.b = static_cast<uint8_t>(v.color);
    out.a = toByte(v.alpha * state.alpha);
    out.u = v.u;
    out.v = v.v;
    _vertices.push_back(out);
}

void RenderSupport::addQuad(const Vertex (&corners)[4], const RenderState& state, const TextureSource* source,
                            TextureSmoothing smoothing) {
    static constexpr int QUAD_INDICES[6] = {0, 1, 2, 1, 3, 2};
    addTriangles(corners, 4, QUAD_INDICES, 6, state, source, smoothing);
}

void RenderSupport::addTriangles(const Vertex* vertices, size_t numVertices, const int* indices, size_t numIndices,
                                 const RenderState& state, const TextureSource* source, TextureSmoothing smoothing) {
    Run& run = runFor(source, state.blend, smoothing);
    const int base = static_cast<int>(run.numVertices);
    for (size_t i = 0; i < numVertices; ++i) appendVertex(vertices[i], state);
    run.numVertices += numVertices;
    const size_t first = run.firstVertex + static_cast<size_t>(base);
    if (source == nullptr || !source->isOnSoftwareRenderer() ||
        fitsSoftwareRasterizer(&_vertices[first], numVertices, *source)) {
        for (size_t i = 0; i < numIndices; ++i) _indices.push_back(base + indices[i]);
        run.numIndices += numIndices;
        return;
    }
    for (size_t i = 0; i + 2 < numIndices; i += 3) {
        const DrawnVertex a = _vertices[first + static_cast<size_t>(indices[i])];
        const DrawnVertex b = _vertices[first + static_cast<size_t>(indices[i + 1])];
        const DrawnVertex c = _vertices[first + static_cast<size_t>(indices[i + 2])];
        const int cuts = softwareCuts(a, b, c, *source);
        if (cuts == 1) {
            _indices.insert(_indices.end(), {base + indices[i], base + indices[i + 1], base + indices[i + 2]});
            run.numIndices += 3;
        } else if (cuts > 1) {
            appendCutTriangle(run, a, b, c, cuts);
        }
    }
}

void RenderSupport::appendCutTriangle(Run& run, const DrawnVertex& a, const DrawnVertex& b, const DrawnVertex& c, int n) {
    // Lattice points (i, j) with i + j <= n, row after row.
    const int base = static_cast<int>(run.numVertices);
    for (int j = 0; j <= n; ++j) {
        for (int i = 0; i <= n - j; ++i) _vertices.push_back(latticePoint(a, b, c, i, j, n));
    }
    const auto at = [base, n](int i, int j) { return base + j * (n + 1) - j * (j - 1) / 2 + i; };
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n - j; ++i) {
            _indices.insert(_indices.end(), {at(i, j), at(i + 1, j), at(i, j + 1)});
            if (i + 1 < n - j) _indices.insert(_indices.end(), {at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
        }
    }
    run.numVertices += static_cast<size_t>((n + 1) * (n + 2) / 2);
    run.numIndices += static_cast<size_t>(3 * n * n);
}

bool RenderSupport::pushClip(const Rectangle& stageRect) {
    int left = static_cast<int>(std::lround(stageRect.left()));
    int top = static_cast<int>(std::lround(stageRect.top()));
    int right = static_cast<int>(std::lround(stageRect.right()));
    int bottom = static_cast<int>(std::lround(stageRect.bottom()));
    if (!_clipStack.empty()) {
        const ClipRect& outer = _clips[static_cast<size_t>(_clipStack.back())];
        left = std::max(left, outer.x);
        top = std::max(top, outer.y);
        right = std::min(right, outer.x + outer.width);
        bottom = std::min(bottom, outer.y + outer.height);
    }
    const ClipRect rect{left, top, right - left, bottom - top};
    if (rect.width <= 0 || rect.height <= 0) return false;
    _clips.push_back(rect);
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
            SDL_SetTextureBlendMode(texture, toSdl(run.blend));
            SDL_SetTextureScaleMode(texture, toSdl(run.smoothing));
        } else {
            SDL_SetRenderDrawBlendMode(renderer, toSdl(run.blend));
        }
        if (run.clip != currentClip) {
            setClip(renderer, run.clip < 0 ? nullptr : &_clips[static_cast<size_t>(run.clip)]);
            currentClip = run.clip;
        }
        const DrawnVertex& first = _vertices[run.firstVertex];
        SDL_RenderGeometryRaw(renderer, texture, &first.x, STRIDE, reinterpret_cast<const SDL_Color*>(&first.r), STRIDE,
                              &first.u, STRIDE, static_cast<int>(run.numVertices), &_indices[run.firstIndex],
                              static_cast<int>(run.numIndices), sizeof(int));
        ++calls;
    }
    if (currentClip >= 0) setClip(renderer, nullptr);
    return calls;
}

}  // namespace quintavo::platform
