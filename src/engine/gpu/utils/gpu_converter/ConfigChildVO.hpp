#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quintavo {

// One `child` element of the configuration document: an exported node. Values are in document
// units: positions, pivots and sizes in device pixels, scales as the node's own, rotations in
// radians. The writer rounds them (positions, pivots and sizes to 2 decimals, scales, rotations
// and alpha to 5); a record read back holds the rounded values. Which of the type-specific fields
// a document carries depends on `type`; the others keep their defaults.
struct ConfigChildVO {
    // One copy of a fill's template ("fillsimple").
    struct FillVO {
        double x = 0;
        double y = 0;
        bool operator==(const FillVO&) const = default;
    };

    // A tracked child's state in one frame of an "animation".
    struct FrameChildVO {
        std::string name{};  // the child's export name
        double x = 0;
        double y = 0;
        double rotation = 0;
        double scaleX = 1;
        double scaleY = 1;
        double alpha = 1;
        bool visible = true;
        bool operator==(const FrameChildVO&) const = default;
    };

    // One frame of an "animation". The writer numbers frames by their place in the list; `id`
    // holds the number read from a document (its `ID` text) and is not written.
    struct FrameVO {
        std::string id{};
        std::vector<FrameChildVO> children{};
        bool operator==(const FrameVO&) const = default;
    };

    std::string type{};
    std::string name{};  // the export name, not the path
    double x = 0;
    double y = 0;
    double pivotX = 0;
    double pivotY = 0;
    double scaleX = 1;
    double scaleY = 1;

    std::string textureName{};    // "image"
    std::string texturePrefix{};  // "clip": the clip's path
    double fps = 0;             // "clip", "animation"

    // "textfield"
    double width = 0;
    double height = 0;
    std::string fontName{};  // the face of its bitmap font: font name + "_" + point size
    int32_t fontSize = 0;
    uint32_t fontColor = 0;  // 0xRRGGBB
    std::string fontAlign{};
    std::string text{};

    std::vector<FrameVO> frames{};  // "animation"
    std::vector<FillVO> fills{};    // "fillsimple"

    std::vector<ConfigChildVO> children{};  // exported nodes inside it, in walk order

    bool operator==(const ConfigChildVO&) const = default;
};

}  // namespace quintavo
