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

// SDL 2.26's software rasterizer multiplies a textured triangle's doubled area, counted in half
// pixels, by a texel coordinate in 32-bit integers; past 2^31 it samples the wrong rows or reads
// outside the texture. Triangles are cut until that product stays within half the range.
constexpr double SOFTWARE_TRIANGLE_LIMIT = 1 << 30;
// Beyond this many cuts a side the triangle is hundreds of screens large and is not drawn.
constexpr int MAX_CUTS = 256;

// The product that SDL's software rasterizer forms for a triangle: its doubled area in half
// pixels times its largest texel coordinate. `area2` is the doubled area in pixels.
double rasterizerProduct(double area2, const SDL_Vertex* vertices, size_t count, const TextureSource& source) {
    float texel = 0;
    for (size_t i = 0; i < count; ++i) {
        texel = std::max({texel, std::abs(vertices[i].tex_coord.x) * static_cast<float>(source.width()),
                          std::abs(vertices[i].tex_coord.y) * static_cast<float>(source.height())});
    }
    return 4 * area2 * (static_cast<double>(texel) + 1);
}

// Whether no triangle among these vertices can reach the limit: none is larger than their box.
bool fitsSoftwareRasterizer(const SDL_Vertex* vertices, size_t count, const TextureSource& source) {
    if (count == 0) return true;
    float minX = vertices[0].position.x, maxX = minX, minY = vertices[0].position.y, maxY = minY;
    for (size_t i = 1; i < count; ++i) {
        minX = std::min(minX, vertices[i].position.x);
        maxX = std::max(maxX, vertices[i].position.x);
        minY = std::min(minY, vertices[i].position.y);
        maxY = std::max(maxY, vertices[i].position.y);
    }
    const double box = static_cast<double>(maxX - minX) * (maxY - minY);
    return rasterizerProduct(box, vertices, count, source) < SOFTWARE_TRIANGLE_LIMIT;  // false for NaN
}

// Into how many parts each side of triangle a b c must be cut (1: none) so that the software
// rasterizer draws it right; 0 when no number of cuts can (or the numbers are not finite).
int softwareCuts(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const TextureSource& source) {
    const double area2 = std::abs(double(b.position.x - a.position.x) * (c.position.y - a.position.y) -
                                  double(b.position.y - a.position.y) * (c.position.x - a.position.x));
    const SDL_Vertex corners[3] = {a, b, c};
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
SDL_Vertex latticePoint(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int i, int j, int n) {
    const float s = static_cast<float>(i) / static_cast<float>(n);
    const float t = static_cast<float>(j) / static_cast<float>(n);
    const auto lerp = [s, t](float va, float vb, float vc) { return va + (vb - va) * s + (vc - va) * t; };
    SDL_Vertex out;
    out.position = {lerp(a.position.x, b.position.x, c.position.x), lerp(a.position.y, b.position.y, c.position.y)};
    out.tex_coord = {lerp(a.tex_coord.x, b.tex_coord.x, c.tex_coord.x),
                     lerp(a.tex_coord.y, b.tex_coord.y, c.tex_coord.y)};
    const auto channel = [&](uint8_t SDL_Color::*field) {
        const float along = lerp(a.color.*field, b.color.*field, c.color.*field);
        return static_cast<uint8_t>(std::clamp(std::lround(along), 0L, 255L));
    };
    out.color = {channel(&SDL_Color::r), channel(&SDL_Color::g), channel(&SDL_Color::b), channel(&SDL_Color::a)};
    return out;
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
        const SDL_Vertex a = _vertices[first + static_cast<size_t>(indices[i])];
        const SDL_Vertex b = _vertices[first + static_cast<size_t>(indices[i + 1])];
        const SDL_Vertex c = _vertices[first + static_cast<size_t>(indices[i + 2])];
        const int cuts = softwareCuts(a, b, c, *source);
        if (cuts == 1) {
            _indices.insert(_indices.end(), {base + indices[i], base + indices[i + 1], base + indices[i + 2]});
            run.numIndices += 3;
        } else if (cuts > 1) {
            appendCutTriangle(run, a, b, c, cuts);
        }
    }
}

void RenderSupport::appendCutTriangle(Run& run, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int n) {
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
