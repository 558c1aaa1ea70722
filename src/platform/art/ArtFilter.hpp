#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <pugixml.hpp>

namespace quintavo::platform {

// One filter of a node. Blur and shadow filters work in the pixels of the picture they are drawn
// into, whatever the transforms of the node and its parents: a blur of 4 is 4 pixels at any scale,
// so code that draws a node larger scales its filters itself. Other SVG filters are kept as the
// art has them and drawn in the node's own space.
struct ArtFilter {
    enum class Type { Blur, DropShadow, Other };

    Type type = Type::Blur;
    // Standard deviations of the Gaussian blur, across and down.
    double blurX = 0;
    double blurY = 0;
    // Shadow offset as a length and a direction (degrees, clockwise from the x axis, y down).
    double distance = 0;
    double angle = 0;
    uint32_t color = 0x000000;
    double alpha = 1;
    // Other: the id of the filter element in its art document.
    std::string elementId;

    bool hasBlur() const { return type != Type::Other; }
    bool hasDistance() const { return type == Type::DropShadow; }
    double offsetX() const;
    double offsetY() const;

    // How far the filter reaches past the drawing on each side, in picture pixels (zero for Other).
    struct Margins {
        double left = 0, top = 0, right = 0, bottom = 0;
    };
    Margins margins() const;

    // Reads a <filter> element: a lone feGaussianBlur is a blur; feDropShadow, or a chain of
    // feGaussianBlur, feOffset, feFlood, feComposite and feMerge laid over the source, is a shadow;
    // anything else is kept as Other.
    static ArtFilter fromElement(const pugi::xml_node& filter, const std::string& id);

    bool operator==(const ArtFilter&) const = default;
};

}  // namespace quintavo::platform
