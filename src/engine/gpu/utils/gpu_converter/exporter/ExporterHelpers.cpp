/*
 * Turns art nodes into measured, rasterised and PNG-encoded pictures, and passes name parsing and
 * atlas packing on to InstanceNameRule and AtlasSizeSearch. For one picture,
 * createBoundsAndMatrixForCut measures the node and yields the rectangle and matrix that
 * createBmpData draws with. Both read the node as it currently stands, so the frame and the scale
 * have to be set before measuring and left alone until the drawing is done. The functions keep no
 * state of their own: goToFrame and scaleObj change the node itself, and that change lasts until a
 * caller reverses it.
 */
#include "engine/gpu/utils/gpu_converter/exporter/ExporterHelpers.hpp"

#include <algorithm>
#include <cmath>

#include "engine/gpu/utils/gpu_converter/consts/TextureNames.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/InstanceNameRule.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/Stopwatch.hpp"
#include "errors/KelvornError.hpp"
#include "loggers/LoggerFactory.hpp"
#include "platform/art/ArtClip.hpp"
#include "platform/art/ArtRenderer.hpp"
#include "platform/image/PngCodec.hpp"

namespace quintavo {

using platform::ArtNode;
using platform::ArtNodeKind;
using platform::Rectangle;

ExporterHelpers::ExporterHelpers() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

std::optional<ExportPropsData> ExporterHelpers::createExportPropsData(const ArtNode* node) {
    if (node == nullptr) return std::nullopt;
    InstanceNameRule::NodeKind kind = InstanceNameRule::NodeKind::Other;
    if (node->kind() == ArtNodeKind::Clip) kind = InstanceNameRule::NodeKind::FrameClip;
    if (node->kind() == ArtNodeKind::TextField) kind = InstanceNameRule::NodeKind::TextField;
    // The frame count matters when the name has no type word: a clip with 1 frame is then inferred
    // to be an image, one with 12 frames a clip.
    return InstanceNameRule::apply(node->name(), kind, frameCount(*node));
}

int ExporterHelpers::frameCount(const ArtNode& node) {
    // The kind check is what makes the unchecked downcast below valid.
    if (node.kind() != ArtNodeKind::Clip) return 1;
    return static_cast<const platform::ArtClip&>(node).totalFrames();
}

void ExporterHelpers::goToFrame(ArtNode& node, int frame) {
    if (node.kind() == ArtNodeKind::Clip) static_cast<platform::ArtClip&>(node).gotoAndStop(frame);
}

std::vector<uint8_t> ExporterHelpers::createByteArray(const platform::Bitmap& bitmap) {
    // Timing starts at construction, so this has to stay ahead of the encoding.
    const Stopwatch clock;
    std::vector<uint8_t> bytes = platform::PngCodec::encode(bitmap);
    LoggerFactory::getLogger("ExporterHelpers")
        ->debug("Total time PNG encoding " + clock.wholeMilliseconds() + " ms, " + std::to_string(bitmap.width()) + "x" +
                std::to_string(bitmap.height()) + ", " + std::to_string(bytes.size()) + " bytes");
    return bytes;
}

std::unique_ptr<platform::ArtBitmap> ExporterHelpers::createBmpData(const ArtNode& node, const Rectangle& rect,
                                                                    const platform::Matrix& matrix) {
    auto bitmap = std::make_unique<platform::ArtBitmap>(static_cast<int>(std::ceil(rect.width)),
                                                        static_cast<int>(std::ceil(rect.height)), 0xFFFFFF);
    platform::ArtDrawOptions options;
    options.matrix = matrix;
    options.quality = platform::ArtQuality::Best;
    options.smoothing = false;
    options.ownFilters = true;  // the cut holds the filters' reach (getRealBounds)
    platform::ArtRenderer::draw(node, *bitmap, options);
    return bitmap;
}

void ExporterHelpers::scaleObj(ArtNode& node, double scaleX, double scaleY, bool setBack) {
    if (scaleX == 1 && scaleY == 1) return;
    // Undoing needs the same non-zero factors: a blur of 4 scaled by 2 becomes 8, and setBack
    // divides it to 4 again.
    const auto apply = [setBack](double value, double factor) { return setBack ? value / factor : value * factor; };
    node.setScaleX(apply(node.scaleX(), scaleX));
    node.setScaleY(apply(node.scaleY(), scaleY));
    std::vector<platform::ArtFilter> filters = node.filters();
    for (platform::ArtFilter& filter : filters) {
        if (filter.hasBlur()) {
            filter.blurX = apply(filter.blurX, scaleX);
            filter.blurY = apply(filter.blurY, scaleY);
        }
        // Distance is a single length, so it follows scaleX even when scaleY differs.
        if (filter.hasDistance()) filter.distance = apply(filter.distance, scaleX);
    }
    node.setFilters(std::move(filters));
}

Rectangle ExporterHelpers::getRealBounds(const ArtNode& node, bool withFilters) {
    Rectangle bounds = node.boundsThrough(node.matrix(), withFilters);
    // Only the size is rounded; x and y stay fractional. A width of 10.2 becomes 11, and an empty
    // box becomes 1.
    bounds.width = std::max(1.0, std::ceil(bounds.width));
    bounds.height = std::max(1.0, std::ceil(bounds.height));
    return bounds;
}

ExporterHelpers::Cut ExporterHelpers::createBoundsAndMatrixForCut(const ArtNode& node, bool withFilters) {
    Cut cut;
    cut.rect = getRealBounds(node, withFilters);
    // With the node at x 50 and the box starting at 42.5, the picture shifts by -42.5 and pivot x
    // is 7.5.
    cut.matrix = node.matrix().translated(-cut.rect.x, -cut.rect.y);
    cut.pivot = {node.x() - cut.rect.x, node.y() - cut.rect.y};
    return cut;
}

std::string ExporterHelpers::addThreeLeadingZeroes(int32_t value) { return TextureNames::addThreeLeadingZeroes(value); }

int ExporterHelpers::tryToPack(RectanglePacker& packer, std::span<TextureItem* const> items, int padding,
                               int maxTextureSize) {
    // A maxTextureSize below 2048 still searches up to 2048, and 3000 is raised to 4096.
    return AtlasSizeSearch::tryToPack(packer, items, padding, maxTextureSize);
}

}  // namespace quintavo
