/*
 * Lays out text in a registered bitmap font and caches the glyph quads for drawing. The setters
 * call invalidate, and the bounds, the line count and render all go through ensureLayout, which
 * runs layout again when the cache is stale or the font registry has changed. layout places and
 * wraps glyphs in font units, drops lines that do not fit, and only then aligns and scales the
 * rest to the field's space.
 */
#include "platform/display/TextField.hpp"

#include <algorithm>
#include <limits>
#include <map>
#include <string_view>

#include "platform/display/RenderSupport.hpp"
#include "platform/display/TextureSource.hpp"
#include "platform/text/Utf8.hpp"
#include "platform/trace/Trace.hpp"

namespace quintavo::platform {

namespace {

struct FontRegistry {
    std::map<std::string, std::shared_ptr<BitmapFont>, std::less<>> fonts;
    uint64_t generation = 1;  // fields compare theirs with it to notice changes
};

// Created on first use, so fonts can be registered however early the first call comes.
FontRegistry& registry() {
    static FontRegistry instance;
    return instance;
}

bool isSpace(uint32_t unit) { return unit == ' ' || unit == '\t'; }

// UTF-8 into UTF-16 code units; each byte that begins no well-formed sequence becomes U+FFFD.
void toUtf16(std::string_view text, std::vector<uint32_t>& units) {
    units.clear();
    while (!text.empty()) {
        const auto decoded = Utf8::decodeFirst(text);
        if (!decoded) {
            units.push_back(0xFFFD);
            // Moving on by a single byte guarantees progress and lets decoding resume at the next
            // well-formed sequence.
            text.remove_prefix(1);
            continue;
        }
        char16_t pair[2];
        // A code point above U+FFFF gives two units, and layout looks up each of them in the font
        // separately.
        const int count = Utf8::toUtf16(decoded->codePoint, pair);
        units.insert(units.end(), pair, pair + count);
        text.remove_prefix(decoded->length);
    }
}

}  // namespace

void TextField::registerBitmapFont(std::shared_ptr<BitmapFont> font, const std::string& name) {
    if (!font) return;
    // The key is taken before the font pointer is moved away on the next line.
    const std::string key = name.empty() ? font->name() : name;
    registry().fonts.insert_or_assign(key, std::move(font));
    ++registry().generation;
}

void TextField::unregisterBitmapFont(const std::string& name) {
    // Removing an unknown name leaves the generation alone and so causes no new layout.
    if (registry().fonts.erase(name) > 0) ++registry().generation;
}

std::shared_ptr<BitmapFont> TextField::getBitmapFont(const std::string& name) {
    const auto it = registry().fonts.find(name);
    return it == registry().fonts.end() ? nullptr : it->second;
}

TextField::TextField(float width, float height, std::string text, std::string fontName, float fontSize, uint32_t color)
    : _text(std::move(text)),
      _fontName(std::move(fontName)),
      _fontSize(fontSize),
      _color(color & 0xFFFFFF),
      _width(width),
      _height(height) {}

void TextField::setText(const std::string& text) {
    // Setting the same text again, for example every frame, costs no layout.
    if (text == _text) return;
    _text = text;
    invalidate();
}

void TextField::setFontName(const std::string& name) {
    _fontName = name;
    invalidate();
}

void TextField::setFontSize(float size) {
    _fontSize = size;
    invalidate();
}

void TextField::setColor(uint32_t color) {
    _color = color & 0xFFFFFF;
    invalidate();
}

void TextField::setHAlign(HAlign align) {
    _hAlign = align;
    invalidate();
}

void TextField::setVAlign(VAlign align) {
    _vAlign = align;
    invalidate();
}

void TextField::setAutoSize(TextFieldAutoSize autoSize) {
    _autoSize = autoSize;
    invalidate();
}

void TextField::setWidth(float value) {
    _width = value;
    invalidate();
}

void TextField::setHeight(float value) {
    _height = value;
    invalidate();
}

Rectangle TextField::textBounds() const {
    ensureLayout();
    return _textBounds;
}

int TextField::numLines() const {
    ensureLayout();
    return _numLines;
}

Rectangle TextField::localBounds() const {
    // Needed even for the plain size, because automatic sizing writes _width and _height during
    // layout.
    ensureLayout();
    return {0, 0, _width, _height};
}

void TextField::ensureLayout() const {
    // Any change to the registry makes each field lay out again on its next use, even when its own
    // font stayed the same.
    if (!_layoutValid || _fontGeneration != registry().generation) layout();
}

void TextField::layout() const {
    _layoutValid = true;
    _fontGeneration = registry().generation;
    _vertices.clear();
    _indices.clear();
    _placed.clear();
    _lineWidths.clear();
    _textBounds = {};
    _numLines = 0;
    _font = getBitmapFont(_fontName);
    // Without a font the field has no lines and draws nothing, but keeps its size.
    if (!_font) return;

    const BitmapFont& font = *_font;
    // A size of zero or less means the font's own size. A font of size 32 shown at 16 has scale
    // 0.5, so a field 200 wide wraps at 400 font units.
    const float scale = (_fontSize > 0 ? _fontSize : font.size()) / font.size();
    const bool growsWide = _autoSize == TextFieldAutoSize::Horizontal || _autoSize == TextFieldAutoSize::BothDirections;
    const bool growsTall = _autoSize == TextFieldAutoSize::Vertical || _autoSize == TextFieldAutoSize::BothDirections;
    constexpr float unlimited = std::numeric_limits<float>::infinity();
    const float maxWidth = growsWide ? unlimited : _width / scale;
    const float maxHeight = growsTall ? unlimited : _height / scale;

    // Place the glyphs on lines in font units, wrapping greedily at spaces.
    toUtf16(_text, _units);
    int line = 0;
    size_t lineStart = 0;
    float penX = 0;
    bool missing = false;
    // Measures the glyph's picture rather than its advance, so the gap after a last character does
    // not force a break.
    auto rightEdge = [this](size_t k) { return _placed[k].x + _placed[k].glyph->texture->width(); };
    // Moves the glyphs from `breakAt` on to a new line, dropping the spaces before them.
    auto startLineAt = [&](size_t breakAt) {
        size_t lineEnd = breakAt;
        while (lineEnd > lineStart && isSpace(_placed[lineEnd - 1].unit)) --lineEnd;
        const PlacedGlyph* last = lineEnd > lineStart ? &_placed[lineEnd - 1] : nullptr;
        // x less xOffset is the pen position before the glyph; adding its advance gives the line's
        // width without the dropped spaces.
        _lineWidths.push_back(last != nullptr ? last->x - last->glyph->xOffset + last->glyph->xAdvance : 0);
        _placed.erase(_placed.begin() + static_cast<std::ptrdiff_t>(lineEnd),
                      _placed.begin() + static_cast<std::ptrdiff_t>(breakAt));
        ++line;
        // After the erase the glyph that was at breakAt sits at lineEnd. There must be one, so
        // breakAt has to be the index of a placed glyph.
        lineStart = lineEnd;
        // Puts the pen of the first moved glyph at 0 and keeps its offset: x 102 with offset 2
        // gives a shift of 100 and a new x of 2, and a pen at 130 goes to 30.
        const float shift = _placed[lineStart].x - _placed[lineStart].glyph->xOffset;
        for (size_t k = lineStart; k < _placed.size(); ++k) {
            _placed[k].x -= shift;
            _placed[k].line = line;
        }
        penX -= shift;
    };
    for (size_t i = 0; i < _units.size(); ++i) {
        const uint32_t unit = _units[i];
        if (unit == '\n' || unit == '\r') {
            // A carriage return followed by a line feed is one break, not two.
            if (unit == '\r' && i + 1 < _units.size() && _units[i + 1] == '\n') ++i;
            // Unlike at a wrap, spaces at the end of the line count towards its width here.
            _lineWidths.push_back(penX);
            ++line;
            lineStart = _placed.size();
            penX = 0;
            continue;
        }
        const BitmapChar* glyph = font.getChar(unit);
        // A character the font lacks takes no room; one message after the loop covers them all.
        if (glyph == nullptr) {
            missing = true;
            continue;
        }
        _placed.push_back({glyph, unit, penX + glyph->xOffset, line});
        penX += glyph->xAdvance;
        const size_t current = _placed.size() - 1;
        // Spaces may run past the edge, and the first glyph of a line stays however wide it is,
        // since moving it would only leave an empty line behind.
        if (isSpace(unit) || current == lineStart || rightEdge(current) <= maxWidth) continue;

        // The word being written moves to a new line; without a space on the line, this glyph.
        size_t breakAt = current;
        // Searches backwards for the last space, so the break falls right after it.
        for (size_t k = current; k > lineStart; --k) {
            if (isSpace(_placed[k - 1].unit)) {
                breakAt = k;
                break;
            }
        }
        startLineAt(breakAt);
        // A word wider than a whole line breaks between characters.
        for (bool broke = true; broke;) {
            broke = false;
            // Starts at the second glyph, so every line keeps at least one and the loop must end.
            // startLineAt shifts the positions, so the scan begins anew after each break.
            for (size_t k = lineStart + 1; k < _placed.size(); ++k) {
                if (rightEdge(k) > maxWidth) {
                    startLineAt(k);
                    broke = true;
                    break;
                }
            }
        }
    }
    // Closes the last line, so even empty text has one entry in _lineWidths; keptLines is set to 0
    // for it below.
    _lineWidths.push_back(penX);
    if (missing) Trace::write("Text field: font '" + _fontName + "' lacks characters of \"" + _text + "\"");

    // Lines that do not fit the height are left out, except the first.
    const float lineHeight = font.lineHeight();
    // With a line height of 20 and room for 50, four lines need 80, three need 60 and two need 40,
    // so two are kept. An unlimited height keeps them all.
    int keptLines = static_cast<int>(_lineWidths.size());
    while (keptLines > 1 && static_cast<float>(keptLines) * lineHeight > maxHeight) --keptLines;
    if (_units.empty()) keptLines = 0;
    _numLines = keptLines;

    float widest = 0;
    for (const PlacedGlyph& p : _placed) {
        // A glyph's picture can reach beyond its advance, so both the pictures and the line widths
        // are considered.
        if (p.line < keptLines) widest = std::max(widest, p.x + p.glyph->texture->width());
    }
    for (int k = 0; k < keptLines; ++k) widest = std::max(widest, _lineWidths[static_cast<size_t>(k)]);
    const float textHeight = static_cast<float>(keptLines) * lineHeight;
    // The measured size, back in the field's units, replaces the one that was set.
    if (growsWide) _width = widest * scale;
    if (growsTall) _height = textHeight * scale;

    // A direction that grows to fit the text ignores its alignment setting.
    const HAlign hAlign = growsWide ? HAlign::Left : _hAlign;
    const VAlign vAlign = growsTall ? VAlign::Top : _vAlign;
    const float areaWidth = _width / scale;
    const float areaHeight = _height / scale;
    // For an area 100 high and text 40 high this is 0, 30 or 60. It turns negative when a single
    // kept line is taller than the field.
    const float dy = vAlign == VAlign::Top      ? 0
                     : vAlign == VAlign::Center ? (areaHeight - textHeight) / 2
                                                : areaHeight - textHeight;
    bool first = true;
    for (const PlacedGlyph& p : _placed) {
        // Glyphs are stored in line order, so the first one on a dropped line ends the work.
        if (p.line >= keptLines) break;
        const Texture& texture = *p.glyph->texture;
        // Glyphs without a picture, as a space may be, only moved the pen.
        if (texture.width() <= 0 || texture.height() <= 0) continue;
        const float lineWidth = _lineWidths[static_cast<size_t>(p.line)];
        const float dx = hAlign == HAlign::Left ? 0 : hAlign == HAlign::Center ? (areaWidth - lineWidth) / 2 : areaWidth - lineWidth;
        // Here font units become the field's units.
        const float left = (p.x + dx) * scale;
        const float top = (static_cast<float>(p.line) * lineHeight + p.glyph->yOffset + dy) * scale;
        Vertex corners[4];
        texture.fillQuad(corners, texture.width() * scale, texture.height() * scale);
        for (Vertex& v : corners) {
            v.x += left;
            v.y += top;
            v.color = _color;
        }
        appendQuad(corners, _vertices, _indices);
        const Rectangle glyphBox{left, top, texture.width() * scale, texture.height() * scale};
        // The first box replaces the empty rectangle, which would otherwise stretch the bounds to
        // the origin.
        _textBounds = first ? glyphBox : _textBounds.unionWith(glyphBox);
        first = false;
    }
}

void TextField::render(RenderSupport& support, const RenderState& state) {
    ensureLayout();
    // Also guards _font below: there are indices only if layout found a font.
    if (_indices.empty()) return;
    support.addTriangles(_vertices.data(), _vertices.size(), _indices.data(), _indices.size(), state,
                         _font->texture()->source().get(), TextureSmoothing::Bilinear);
}

}  // namespace quintavo::platform
