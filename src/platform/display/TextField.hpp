#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/BitmapFont.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Vertex.hpp"

namespace quintavo::platform {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };
// Which sides of the field follow the text: a field that grows sideways keeps its text on one
// line per line break (no wrapping) and is aligned left; one that grows downwards is aligned
// to the top.
enum class TextFieldAutoSize { None, Horizontal, Vertical, BothDirections };

// Text drawn with a registered bitmap font, tinted with one colour. Lines break at "\n" and,
// unless the field grows sideways, wrap at spaces to the field's width (a word longer than the
// width breaks between characters). Lines below the field's height are left out, the first one
// excepted. The field's own box, not its text, takes touches. The layout is made again only
// after a change, so an unchanged field costs nothing to lay out.
class TextField final : public DisplayObject {
public:
    // fontSize 0 (or less) draws at the font's own size.
    static std::shared_ptr<TextField> create(float width, float height, std::string text = {}, std::string fontName = {},
                                             float fontSize = 0, uint32_t color = 0xFFFFFF) {
        return std::shared_ptr<TextField>(
            new TextField(width, height, std::move(text), std::move(fontName), fontSize, color));
    }

    // The fonts that text fields draw with, by name (the font's own name when none is given).
    // Registering a name again replaces its font; fields pick up changes at their next layout.
    static void registerBitmapFont(std::shared_ptr<BitmapFont> font, const std::string& name = {});
    static void unregisterBitmapFont(const std::string& name);
    static std::shared_ptr<BitmapFont> getBitmapFont(const std::string& name);

    const std::string& text() const { return _text; }
    void setText(const std::string& text);
    const std::string& fontName() const { return _fontName; }
    void setFontName(const std::string& name);
    float fontSize() const { return _fontSize; }
    void setFontSize(float size);
    uint32_t color() const { return _color; }
    void setColor(uint32_t color);
    HAlign hAlign() const { return _hAlign; }
    void setHAlign(HAlign align);
    VAlign vAlign() const { return _vAlign; }
    void setVAlign(VAlign align);
    TextFieldAutoSize autoSize() const { return _autoSize; }
    void setAutoSize(TextFieldAutoSize autoSize);
    // A hint that the field may be drawn together with its neighbours. Every field is batched
    // with the geometry around it here, so the flag only records the wish.
    bool batchable() const { return _batchable; }
    void setBatchable(bool batchable) { _batchable = batchable; }

    // Resize the field rather than scaling it.
    void setWidth(float value) override;
    void setHeight(float value) override;
    // The box around the drawn glyphs, in the field's space.
    Rectangle textBounds() const;
    // How many lines the text took (after wrapping and height limits).
    int numLines() const;

    void render(RenderSupport& support, const RenderState& state) override;

protected:
    Rectangle localBounds() const override;

private:
    TextField(float width, float height, std::string text, std::string fontName, float fontSize, uint32_t color);
    void invalidate() { _layoutValid = false; }
    void ensureLayout() const;
    void layout() const;

    struct PlacedGlyph {
        const BitmapChar* glyph;
        uint32_t unit;
        float x;
        int line;
    };

    std::string _text;
    std::string _fontName;
    float _fontSize;
    uint32_t _color;
    HAlign _hAlign = HAlign::Center;
    VAlign _vAlign = VAlign::Center;
    TextFieldAutoSize _autoSize = TextFieldAutoSize::None;
    bool _batchable = false;
    // The field's size is part of the layout when it follows the text.
    mutable float _width;
    mutable float _height;

    mutable bool _layoutValid = false;
    mutable uint64_t _fontGeneration = 0;
    mutable int _numLines = 0;
    mutable Rectangle _textBounds;
    mutable std::shared_ptr<BitmapFont> _font;
    // Working storage of the layout, kept so that relaying out allocates nothing once grown.
    mutable std::vector<uint32_t> _units;
    mutable std::vector<PlacedGlyph> _placed;
    mutable std::vector<float> _lineWidths;
    mutable std::vector<Vertex> _vertices;
    mutable std::vector<int> _indices;
};

}  // namespace quintavo::platform
