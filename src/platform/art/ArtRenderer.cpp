#include "platform/art/ArtRenderer.hpp"

#include <cairo.h>
#include <gio/gio.h>
#include <librsvg/rsvg.h>

#include <filesystem>
#include <memory>

#include "platform/art/ArtError.hpp"
#include "platform/art/ArtModule.hpp"
#include "platform/art/ArtNode.hpp"
#include "platform/art/ArtSvgWriter.hpp"

namespace quintavo::platform {

namespace {

// The size of the picture a drawing is measured in; what it draws may lie anywhere around it.
constexpr int MEASURE_SIDE = 100;

// g_object_unref must not get null; unique_ptr calls its deleter only for a non-null handle.
struct HandleDeleter {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleDeleter>;

// Takes ownership of the error: the text is copied out before the error is freed.
std::string takeMessage(GError* error) {
    std::string message = error != nullptr ? error->message : "unknown error";
    if (error != nullptr) g_error_free(error);
    return message;
}

// Relative image references resolve against the art document's folder.
Handle openHandle(const std::string& svg, const ArtModule* module) {
    // The stream does not copy the text, so svg must outlive it. That holds because the
    // synchronous read below finishes before the stream is released.
    GInputStream* stream = g_memory_input_stream_new_from_data(svg.data(), static_cast<gssize>(svg.size()), nullptr);
    GFile* base = nullptr;
    if (module != nullptr && std::filesystem::is_regular_file(module->origin)) {
        base = g_file_new_for_path(std::filesystem::absolute(module->origin).c_str());
    }
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
    g_object_unref(stream);
    if (base != nullptr) g_object_unref(base);
    if (handle == nullptr) throw ArtError("librsvg cannot read a picture: " + takeMessage(error));
    return Handle(handle);
}

// The ink box of the element of that id (the whole picture without one), in the picture's space.
std::optional<Rectangle> inkBox(RsvgHandle* handle, const char* id) {
    const RsvgRectangle viewport{0, 0, MEASURE_SIDE, MEASURE_SIDE};
    RsvgRectangle ink{};
    RsvgRectangle logical{};
    GError* error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(handle, id, &viewport, &ink, &logical, &error)) {
        g_clear_error(&error);
        return std::nullopt;
    }
    if (ink.width <= 0 && ink.height <= 0) return std::nullopt;
    return Rectangle{ink.x, ink.y, ink.width, ink.height};
}

}  // namespace

std::string ArtRenderer::fragment(const ArtNode& node, int width, int height, const ArtDrawOptions& options) {
    ArtSvgWriter writer(width, height, options);
    writer.writeNode(node);
    return writer.finish();
}

void ArtRenderer::draw(const ArtNode& node, ArtBitmap& target, const ArtDrawOptions& options) {
    const std::string svg = fragment(node, target.width(), target.height(), options);
    Handle handle = openHandle(svg, node.module().get());
    cairo_t* cr = cairo_create(target.surface());
    // This covers cairo's own default; the writer also puts quality hints into the document, which
    // librsvg reads per element.
    cairo_set_antialias(cr, options.quality == ArtQuality::Best ? CAIRO_ANTIALIAS_GOOD : CAIRO_ANTIALIAS_NONE);
    const RsvgRectangle viewport{0, 0, static_cast<double>(target.width()), static_cast<double>(target.height())};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(handle.get(), cr, &viewport, &error);
    // The context is released before a failure is thrown, so the error path does not leak it.
    cairo_destroy(cr);
    cairo_surface_mark_dirty(target.surface());
    if (!drawn) throw ArtError("librsvg cannot draw a picture: " + takeMessage(error));
}

std::optional<Rectangle> ArtRenderer::measure(const ArtDrawing& drawing) {
    ArtSvgWriter writer(MEASURE_SIDE, MEASURE_SIDE, {});
    writer.writeDrawing(drawing);
    Handle handle = openHandle(writer.finish(), drawing.module);
    return inkBox(handle.get(), nullptr);
}

// Each drawing is measured as a layer of the shared picture: its ancestors are the untransformed
// root and group, so its box is the one it has in a picture of its own.
std::vector<std::optional<Rectangle>> ArtRenderer::measureAll(const std::vector<const ArtDrawing*>& drawings) {
    std::vector<std::optional<Rectangle>> boxes;
    if (drawings.empty()) return boxes;
    ArtSvgWriter writer(MEASURE_SIDE, MEASURE_SIDE, {});
    const auto idOf = [](size_t index) { return "art-measure" + std::to_string(index); };
    for (size_t index = 0; index < drawings.size(); ++index) writer.writeDrawing(*drawings[index], idOf(index));
    Handle handle = openHandle(writer.finish(), drawings.front()->module);
    boxes.reserve(drawings.size());
    for (size_t index = 0; index < drawings.size(); ++index) {
        std::string layer = "#";
        layer += idOf(index);
        boxes.push_back(inkBox(handle.get(), layer.c_str()));
    }
    return boxes;
}

}  // namespace quintavo::platform
