#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/art/ArtFonts.hpp"
#include "platform/art/ArtNode.hpp"

namespace quintavo::platform {

// The format of a text field's whole text.
struct ArtTextFormat {
    std::string font = "DejaVu Sans";
    double size = 12;         // pixels
    uint32_t color = 0;       // 0xRRGGBB
    std::string align = "left";  // "left", "center", "right"; other words draw as "left"
    bool operator==(const ArtTextFormat&) const = default;
};

enum class ArtAutoSize { None, Left, Center, Right };

// A text field: a box (its top-left corner is the node's registration point) holding text in one
// format. The text sits 2 pixels inside the box. An auto-sized field takes the size of its text
// plus those margins, keeping its left edge, centre or right edge in place. A multi-line field
// breaks lines at "\n"; a single-line field shows its text on one line without the breaks.
class ArtTextField final : public ArtNode {
public:
    static constexpr double GUTTER = 2;

    static std::shared_ptr<ArtTextField> create();

    const std::string& text() const { return _text; }
    // New text takes the default format, as it does in the art.
    void setText(std::string text);

    const ArtTextFormat& textFormat() const { return _format; }
    // Applies the format to the whole current text.
    void setTextFormat(const ArtTextFormat& format);
    const ArtTextFormat& defaultTextFormat() const { return _defaultFormat; }
    void setDefaultTextFormat(const ArtTextFormat& format) { _defaultFormat = format; }

    ArtAutoSize autoSize() const { return _autoSize; }
    void setAutoSize(ArtAutoSize autoSize);
    bool multiline() const { return _multiline; }
    void setMultiline(bool multiline);

    // The box in the field's own space.
    double boxWidth() const { return _boxWidth; }
    double boxHeight() const { return _boxHeight; }
    void setBoxSize(double width, double height);
    // Sizes in the parent's space change the box, not the scale.
    void setWidth(double width) override;
    void setHeight(double height) override;

    // The width of the widest shown line and the height of all shown lines, in the field's space.
    double textWidth() const;
    double textHeight() const;

    // What the field shows: its lines and their metrics in its current format.
    std::vector<std::string> shownLines() const;
    const ArtFonts::Metrics& metrics() const;

protected:
    std::optional<Rectangle> contentBounds(const Matrix& matrix, bool withFilters) const override;

private:
    ArtTextField();
    void formatChanged();
    void fitToText();

    std::string _text;
    ArtTextFormat _format;
    ArtTextFormat _defaultFormat;
    ArtAutoSize _autoSize = ArtAutoSize::None;
    bool _multiline = false;
    double _boxWidth = 100;
    double _boxHeight = 100;
    mutable bool _measured = false;
    mutable ArtFonts::Metrics _metrics;
};

}  // namespace quintavo::platform
