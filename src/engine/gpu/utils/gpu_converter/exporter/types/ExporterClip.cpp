/*
 * Turns each frame of a clip into its own texture, all sharing one frame size. A first pass over
 * the frames measures their bounds and joins them; a second pass draws each frame in its own tight
 * box and stores its offset within the union. Two passes are needed because the offsets depend on
 * the finished union.
 */
#include "engine/gpu/utils/gpu_converter/exporter/types/ExporterClip.hpp"

#include <cmath>

#include "engine/gpu/utils/gpu_converter/consts/ExportTypes.hpp"
#include "engine/gpu/utils/gpu_converter/consts/TextureNames.hpp"
#include "helpers/NumberText.hpp"

namespace quintavo {

using platform::Rectangle;

ExporterClip::ExporterClip(int frameRate) : ExporterBase(ExportTypes::CLIP, false), _frameRate(frameRate) {}

void ExporterClip::exportSpecific(platform::ArtNode& node, double scaleX, double scaleY) {
    const SnapshotScaling scaling(node, scaleX, scaleY);
    const int frames = ExporterHelpers::frameCount(node);
    ExporterHelpers::goToFrame(node, 1);
    takeCut(node);
    Rectangle unionBox = cut().rect;
    std::vector<Rectangle> frameBoxes;
    for (int frame = 1; frame <= frames; ++frame) {
        ExporterHelpers::goToFrame(node, frame);
        frameBoxes.push_back(ExporterHelpers::getRealBounds(node));
        unionBox = unionBox.unionWith(frameBoxes.back());
    }
    // The pivot is measured from the union's corner, not from a single frame's box: position x 10
    // and union x 4 give 6.
    setPivot({position().x - unionBox.x, position().y - unionBox.y});

    const auto whole = [](double value) { return toInt32(std::trunc(value)); };
    for (int frame = 1; frame <= frames; ++frame) {
        ExporterHelpers::goToFrame(node, frame);
        const Rectangle& box = frameBoxes[static_cast<size_t>(frame - 1)];
        auto bitmap = ExporterHelpers::createBmpData(node, box, node.matrix().translated(-box.x, -box.y));
        // Both offsets are zero or negative, since the union starts at or before each box: union x
        // 10 and box x 14 give -4, which TextureItem::exportGraphic() turns into drawing at x = 4.
        addTextureItem(std::make_unique<TextureItem>(
            std::move(bitmap), TextureNames::clipFrameTexture(exportName(), frame), whole(unionBox.x - box.x),
            whole(unionBox.y - box.y), whole(unionBox.width), whole(unionBox.height)));
    }
    ExporterHelpers::goToFrame(node, 1);
}

void ExporterClip::createSpecificPropsOnXml(ConfigChildVO& record, double /*scaleX*/, double /*scaleY*/) {
    record.texturePrefix = name();
    record.fps = _frameRate;
    const std::vector<TextureItem*> frames = textureItems();
    for (size_t index = 0; index < frames.size(); ++index) {
        // Index 0 becomes number 1, matching the frame numbers used when the snapshots were first
        // named.
        frames[index]->setTextureName(TextureNames::clipFrameTexture(record.texturePrefix, static_cast<int32_t>(index) + 1));
    }
}

}  // namespace quintavo
