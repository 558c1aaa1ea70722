#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/gpu/utils/gpu_converter/exporter/ExportPropsData.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/pack/AtlasSizeSearch.hpp"
#include "platform/art/ArtBitmap.hpp"
#include "platform/art/ArtNode.hpp"
#include "platform/image/Bitmap.hpp"

namespace quintavo {

// The steps that the node exporters, the font builder and the export driver share.
class ExporterHelpers final {
public:
    ExporterHelpers();  // refuses: static functions only

    // Where a node is cut out of its parent's space: the rectangle (whole-pixel size, at least
    // 1 x 1), the drawing matrix that puts the node's picture into it, and the registration point
    // inside the picture (position minus the cut's top-left), in device pixels.
    struct Cut {
        platform::Rectangle rect;
        platform::Matrix matrix;
        platform::Point pivot;
    };

    // The instance-name rule applied to a node: nothing for no node or an unmarked name. A type
    // word that is none of the six throws KelvornError "Unrecognized type " + the word.
    static std::optional<ExportPropsData> createExportPropsData(const platform::ArtNode* node);
    // The frame count the rule and the exporters see: a frame clip's, 1 for any other node.
    static int frameCount(const platform::ArtNode& node);
    // Shows frame k (from 1) of a frame clip; other nodes have only the one frame.
    static void goToFrame(platform::ArtNode& node, int frame);

    // PNG with fast compression.
    static std::vector<uint8_t> createByteArray(const platform::Bitmap& bitmap);

    // A new bitmap of the rectangle's size, transparent white, with the node drawn into it through
    // the matrix at the best quality, without smoothing, its own filters included.
    static std::unique_ptr<platform::ArtBitmap> createBmpData(const platform::ArtNode& node, const platform::Rectangle& rect,
                                                              const platform::Matrix& matrix);

    // Multiplies (divides, with setBack) the node's own scale and its filters' blur and distance by
    // the factors; nothing when both are 1.
    static void scaleObj(platform::ArtNode& node, double scaleX, double scaleY, bool setBack = false);

    // The node's box in its parent's space, its own filters and its descendants' included when
    // withFilters is set; width and height rounded up to whole pixels, at least 1 each.
    static platform::Rectangle getRealBounds(const platform::ArtNode& node, bool withFilters = true);
    static Cut createBoundsAndMatrixForCut(const platform::ArtNode& node, bool withFilters = true);

    static std::string addThreeLeadingZeroes(int32_t value);

    static int tryToPack(RectanglePacker& packer, std::span<TextureItem* const> items, int padding,
                         int maxTextureSize = AtlasSizeSearch::DEFAULT_MAX_TEXTURE_SIZE);
};

}  // namespace quintavo
