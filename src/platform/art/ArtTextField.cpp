/*
 * Keeps a text field's string, format and box, and sizes the box to the text when auto-sizing is
 * on. Changes of text, format or line mode meet in formatChanged, which drops the cached metrics
 * and refits the box. Measuring is lazy: metrics() runs on the first question after a change, and
 * the width, the height and the fit all read that one result.
 */
#include "platform/art/ArtTextField.hpp"

#include <algorithm>
#include <cmath>

namespace quintavo::platform {

ArtTextField::ArtTextField() : ArtNode(ArtNodeKind::TextField, nullptr) {}

std::shared_ptr<ArtTextField> ArtTextField::create() { return std::shared_ptr<ArtTextField>(new ArtTextField()); }

void ArtTextField::setText(std::string text) {
    _text = std::move(text);
    _format = _defaultFormat;
    formatChanged();
}

void ArtTextField::setTextFormat(const ArtTextFormat& format) {
    _format = format;
    formatChanged();
}

void ArtTextField::setAutoSize(ArtAutoSize autoSize) {
    _autoSize = autoSize;
    fitToText();
}

void ArtTextField::setMultiline(bool multiline) {
    _multiline = multiline;
    formatChanged();
}

void ArtTextField::setBoxSize(double width, double height) {
    _boxWidth = std::max(0.0, width);
    _boxHeight = std::max(0.0, height);
}

// The argument is in the parent's space, so it is divided by the scale: 50 at scale 0.5 makes a
// box 100 wide. A zero scale or a non-finite width leaves the box as it was.
void ArtTextField::setWidth(double width) {
    const double scale = std::abs(scaleX());
    if (scale == 0 || !std::isfinite(width)) return;
    _boxWidth = std::max(0.0, width / scale);
}

void ArtTextField::setHeight(double height) {
    const double scale = std::abs(scaleY());
    if (scale == 0 || !std::isfinite(height)) return;
    _boxHeight = std::max(0.0, height / scale);
}

std::vector<std::string> ArtTextField::shownLines() const {
    // Starting with one line means empty text still counts as a line.
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < _text.size(); ++i) {
        const char ch = _text[i];
        if (ch == '\n' || ch == '\r') {
            // "\r\n" is one break, not two.
            if (ch == '\r' && i + 1 < _text.size() && _text[i + 1] == '\n') ++i;
            if (_multiline) lines.emplace_back();
            continue;
        }
        lines.back() += ch;
    }
    return lines;
}

const ArtFonts::Metrics& ArtTextField::metrics() const {
    if (!_measured) {
        _metrics = ArtFonts::measure(shownLines(), _format.font, _format.size);
        _measured = true;
    }
    return _metrics;
}

double ArtTextField::textWidth() const {
    const std::vector<double>& widths = metrics().lineWidths;
    return widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
}

double ArtTextField::textHeight() const {
    return metrics().lineHeight() * static_cast<double>(metrics().lineWidths.size());
}

void ArtTextField::formatChanged() {
    // Must come before fitToText, which would otherwise size the box from the old metrics.
    _measured = false;
    ArtFonts::checkFamily(_format.font);
    fitToText();
}

void ArtTextField::fitToText() {
    if (_autoSize == ArtAutoSize::None) return;
    const double width = textWidth() + 2 * GUTTER;
    const double height = textHeight() + 2 * GUTTER;
    double shift = 0;  // how far the box's left edge moves along the field's own x axis
    // With a box 100 wide and a new width of 60, Center shifts by 20 and Right by 40.
    if (_autoSize == ArtAutoSize::Center) shift = (_boxWidth - width) / 2;
    if (_autoSize == ArtAutoSize::Right) shift = _boxWidth - width;
    _boxWidth = width;
    _boxHeight = height;
    if (shift != 0) {
        Matrix m = matrix();
        m.tx += m.a * shift;
        m.ty += m.b * shift;
        setMatrix(m);
    }
}

std::optional<Rectangle> ArtTextField::contentBounds(const Matrix& matrix, bool) const {
    return matrix.apply(Rectangle{0, 0, _boxWidth, _boxHeight});
}

}  // namespace quintavo::platform
