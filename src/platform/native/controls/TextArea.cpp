/*
 * Stores a text as one UTF-8 string with the start of each paragraph and sorted format runs, and
 * derives its laid-out lines on demand. Edits drop the measurements from the first changed
 * paragraph on through remeasureFrom, and measure later fills in the missing tail, so code that
 * needs line numbers calls it first. _lineCounts and _firstLines keep the same length and cover
 * the paragraphs from the start without gaps. lineText and drawSelf find a line's paragraph by a
 * binary search in _firstLines.
 */
#include "platform/native/controls/TextArea.hpp"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "platform/native/controls/NativeText.hpp"

namespace quintavo::platform {

namespace {

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

TextArea::TextArea() = default;
TextArea::~TextArea() = default;

// Formats are shared and are not removed, so an index stays valid for the runs and for _advances.
uint16_t TextArea::formatIndex(const TextFormat& format) {
    for (size_t i = 0; i < _formats.size(); ++i) {
        if (_formats[i] == format) return static_cast<uint16_t>(i);
    }
    _formats.push_back(format);
    return static_cast<uint16_t>(_formats.size() - 1);
}

void TextArea::setDefaultTextFormat(const TextFormat& format) {
    _defaultFormat = formatIndex(format);
    // Zero makes lineHeight measure again; runs already there keep their own format index.
    _lineHeight = 0;
    invalidatePicture();
}

void TextArea::setText(std::string_view text) {
    _text.clear();
    _paragraphStarts.assign(1, 0);
    _runs.clear();
    remeasureFrom(0);
    _scrollV = 1;
    appendText(text);
    scrolled();
}

void TextArea::appendText(std::string_view text) {
    if (text.empty()) return;
    const size_t start = _text.size();
    // Called before new starts are added, so the last paragraph so far is measured again and those
    // before it keep their counts: appending "e\nf" to "ab\ncd" turns the starts {0, 3} into {0,
    // 3, 7} and drops paragraph 1.
    remeasureFrom(_paragraphStarts.size() - 1);  // the open paragraph grows
    _text.append(text);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') _paragraphStarts.push_back(start + i + 1);
    }
    if (_runs.empty() || _runs.back().format != _defaultFormat) _runs.push_back({start, _defaultFormat});
    invalidatePicture();
}

void TextArea::setTextFormat(const TextFormat& format, size_t begin, size_t end) {
    end = std::min(end, _text.size());
    if (begin >= end) return;
    const uint16_t index = formatIndex(format);
    const auto byBegin = [](const Run& run, size_t value) { return run.begin < value; };
    // The format that goes on after the range.
    const uint16_t after = end < _text.size() ? formatIndex(formatAt(end)) : index;
    // Runs that begin within [begin, end] go, including one exactly at end, since it is put back
    // with the format saved above. With A from 0 in 10 bytes, giving [2, 5) B leaves A at 0, B at
    // 2 and A at 5.
    auto first = std::lower_bound(_runs.begin(), _runs.end(), begin, byBegin);
    auto last = std::upper_bound(_runs.begin(), _runs.end(), end, [](size_t value, const Run& run) { return value < run.begin; });
    const auto position = static_cast<size_t>(first - _runs.begin());
    first = _runs.erase(first, last);
    first = _runs.insert(first, Run{begin, index});
    if (end < _text.size()) _runs.insert(first + 1, Run{end, after});
    // The indexes reach from the run before the new ones to the one after them, where equal
    // neighbours may now meet; giving [2, 5) A again leaves the single run at 0.
    normalizeRuns(position == 0 ? 0 : position - 1, position + 3);
    remeasureFrom(paragraphOf(begin));
    invalidatePicture();
}

void TextArea::normalizeRuns(size_t from, size_t to) {
    to = std::min(to, _runs.size());
    for (size_t i = std::max<size_t>(from, 1); i < to;) {
        if (_runs[i].format == _runs[i - 1].format) {
            _runs.erase(_runs.begin() + static_cast<std::ptrdiff_t>(i));
            --to;
        } else {
            ++i;
        }
    }
}

const TextFormat& TextArea::formatAt(size_t index) const {
    if (index >= _text.size() || _runs.empty()) return defaultTextFormat();
    const auto run = std::upper_bound(_runs.begin(), _runs.end(), index,
                                      [](size_t value, const Run& r) { return value < r.begin; });
    return _formats[(run - 1)->format];
}

void TextArea::setBorder(bool border) {
    _border = border;
    invalidatePicture();
}
void TextArea::setBorderColor(uint32_t color) {
    _borderColor = color;
    invalidatePicture();
}
void TextArea::setBackground(bool background) {
    _background = background;
    invalidatePicture();
}
void TextArea::setBackgroundColor(uint32_t color) {
    _backgroundColor = color;
    invalidatePicture();
}
void TextArea::setWordWrap(bool wrap) {
    _wordWrap = wrap;
    remeasureFrom(0);
    invalidatePicture();
}
void TextArea::setMultiline(bool multiline) {
    _multiline = multiline;
    remeasureFrom(0);
    invalidatePicture();
}

// The newline belongs to the paragraph it ends: with starts {0, 3, 7}, index 6 is in paragraph 1
// and index 7 in paragraph 2.
size_t TextArea::paragraphOf(size_t index) const {
    const auto next = std::upper_bound(_paragraphStarts.begin(), _paragraphStarts.end(), index);
    return static_cast<size_t>(next - _paragraphStarts.begin()) - 1;
}

// The newline is left out, and the view lasts until _text changes.
std::string_view TextArea::paragraphText(size_t paragraph) const {
    const size_t begin = _paragraphStarts[paragraph];
    const size_t end = paragraph + 1 < _paragraphStarts.size() ? _paragraphStarts[paragraph + 1] - 1 : _text.size();
    return std::string_view(_text).substr(begin, end - begin);
}

std::vector<std::pair<size_t, const TextFormat*>> TextArea::paragraphRuns(size_t paragraph) const {
    const size_t begin = _paragraphStarts[paragraph];
    const size_t end = begin + paragraphText(paragraph).size();
    std::vector<std::pair<size_t, const TextFormat*>> runs;
    auto run = std::upper_bound(_runs.begin(), _runs.end(), begin, [](size_t value, const Run& r) { return value < r.begin; });
    if (run != _runs.begin()) --run;
    // Starts with the run that covers the paragraph's beginning and cuts its offset to 0: with
    // runs at 0 and 5, a paragraph at [3, 6) gets offsets 0 and 2. An empty paragraph still gets
    // one run.
    for (; run != _runs.end() && (run->begin < end || runs.empty()); ++run) {
        runs.emplace_back(run->begin > begin ? run->begin - begin : 0, &_formats[run->format]);
    }
    if (runs.empty()) runs.emplace_back(0, &defaultTextFormat());
    return runs;
}

// At least 1 while wrapping, because 0 means no wrapping to NativeText::layout.
double TextArea::wrapWidth() const { return _wordWrap ? std::max(1.0, width() - 2 * GUTTER) : 0; }

NativeText& TextArea::measurer() const {
    if (!_measurer) _measurer = std::make_unique<NativeText>();
    return *_measurer;
}

void TextArea::remeasureFrom(size_t paragraph) {
    if (paragraph < _lineCounts.size()) {
        _lineCounts.resize(paragraph);
        _firstLines.resize(paragraph);
    }
}

double TextArea::lineHeight() const {
    // The floor of 1 keeps the division in visibleLines from meeting zero.
    if (_lineHeight <= 0) _lineHeight = std::max(1.0, measurer().lineHeight(defaultTextFormat()));
    return _lineHeight;
}

int TextArea::countLines(size_t paragraph) const {
    const double wrap = wrapWidth();
    const std::string_view text = paragraphText(paragraph);
    if (wrap <= 0 || text.empty()) return 1;
    const auto runs = paragraphRuns(paragraph);
    // A fixed-pitch paragraph that fits needs no layout.
    if (isAscii(text)) {
        // Widest advance among the runs, or -1 as soon as one font has no fixed pitch. For ASCII
        // the byte count is the character count, so 80 characters of 7 pixels take 560 and fit a
        // wrap width of 596.
        double advance = 0;
        for (const auto& [begin, format] : runs) {
            const auto index = static_cast<size_t>(format - _formats.data());
            if (_advances.size() <= index) _advances.resize(_formats.size(), -1);
            if (_advances[index] < 0) _advances[index] = measurer().fixedAdvance(*format);
            advance = _advances[index] > 0 ? std::max(advance, _advances[index]) : -1;
            if (advance < 0) break;
        }
        if (advance > 0 && static_cast<double>(text.size()) * advance <= wrap) return 1;
    }
    std::vector<NativeText::Run> layoutRuns;
    for (const auto& [begin, format] : runs) layoutRuns.push_back({begin, format});
    PangoLayout* layout = measurer().layout(text, layoutRuns, wrap);
    const int lines = pango_layout_get_line_count(layout);
    g_object_unref(layout);
    return std::max(1, lines);
}

void TextArea::measure() const {
    // A new width can move any wrap, so all counts go.
    if (_measuredWidth != width()) {
        _measuredWidth = width();
        _lineCounts.clear();
        _firstLines.clear();
    }
    const size_t count = paragraphCount();
    if (_lineCounts.size() > count) {
        _lineCounts.resize(count);
        _firstLines.resize(count);
    }
    while (_lineCounts.size() < count) {
        const size_t paragraph = _lineCounts.size();
        _firstLines.push_back(paragraph == 0 ? 0 : _firstLines.back() + _lineCounts.back());
        _lineCounts.push_back(countLines(paragraph));
    }
}

int TextArea::numLines() const {
    measure();
    // There is at least one paragraph even without text, so back() has an element.
    return _firstLines.back() + _lineCounts.back();
}

int TextArea::visibleLines() const {
    return std::max(1, static_cast<int>(std::floor((height() - 2 * GUTTER) / lineHeight())));
}

// 20 lines with 7 visible give 14, the top line at which the last line is at the bottom.
int TextArea::maxScrollV() const { return std::max(1, numLines() - visibleLines() + 1); }

int TextArea::bottomScrollV() const { return std::min(numLines(), _scrollV + visibleLines() - 1); }

void TextArea::setScrollV(int line) {
    line = std::clamp(line, 1, maxScrollV());
    if (line == _scrollV) return;
    _scrollV = line;
    scrolled();
}

void TextArea::scrolled() {
    invalidatePicture();
    _scrollListeners.forEach([](ScrollListener& listener) { listener(); });
}

bool TextArea::pointerWheel(Point, double lines) {
    if (maxScrollV() <= 1) return false;
    // A positive turn moves towards the top; a turn of 1 is 3 lines, and one of 0.1 rounds to no
    // move but still counts as taken.
    setScrollV(_scrollV - static_cast<int>(std::lround(lines * WHEEL_LINES)));
    return true;
}

std::string TextArea::lineText(int line) const {
    measure();
    if (line < 1 || line > numLines()) return {};
    const int wanted = line - 1;
    const auto next = std::upper_bound(_firstLines.begin(), _firstLines.end(), wanted);
    const auto paragraph = static_cast<size_t>(next - _firstLines.begin()) - 1;
    const std::string_view text = paragraphText(paragraph);
    if (_lineCounts[paragraph] == 1) return std::string(text);
    std::vector<NativeText::Run> runs;
    for (const auto& [begin, format] : paragraphRuns(paragraph)) runs.push_back({begin, format});
    PangoLayout* layout = measurer().layout(text, runs, wrapWidth());
    PangoLayoutLine* laid = pango_layout_get_line_readonly(layout, wanted - _firstLines[paragraph]);
    std::string result = laid ? std::string(text.substr(static_cast<size_t>(laid->start_index),
                                                        static_cast<size_t>(laid->length)))
                              : std::string();
    g_object_unref(layout);
    return result;
}

void TextArea::drawSelf(cairo_t* cr, NativeText& text) {
    if (_background) {
        NativeText::setColor(cr, _backgroundColor);
        cairo_rectangle(cr, 0, 0, width(), height());
        cairo_fill(cr);
    }
    if (_border) {
        NativeText::setColor(cr, _borderColor);
        cairo_set_line_width(cr, 1);
        cairo_rectangle(cr, 0.5, 0.5, std::max(0.0, width() - 1), std::max(0.0, height() - 1));
        cairo_stroke(cr);
    }
    if (_text.empty()) return;
    measure();
    cairo_save(cr);
    cairo_rectangle(cr, 1, 1, std::max(0.0, width() - 2), std::max(0.0, height() - 2));
    cairo_clip(cr);
    const double step = lineHeight();
    const int topLine = _scrollV - 1;
    const int shown = visibleLines() + 1;  // a partly shown last line too
    auto paragraph = static_cast<size_t>(std::upper_bound(_firstLines.begin(), _firstLines.end(), topLine) -
                                         _firstLines.begin()) - 1;
    int row = 0;
    for (; paragraph < _lineCounts.size() && row < shown; ++paragraph) {
        std::vector<NativeText::Run> runs;
        for (const auto& [begin, format] : paragraphRuns(paragraph)) runs.push_back({begin, format});
        PangoLayout* layout = text.layout(paragraphText(paragraph), runs, wrapWidth());
        const int lineCount = pango_layout_get_line_count(layout);
        for (int line = std::max(0, topLine - _firstLines[paragraph]); line < lineCount && row < shown; ++line, ++row) {
            PangoLayoutLine* laid = pango_layout_get_line_readonly(layout, line);
            PangoRectangle logical{};
            pango_layout_line_get_pixel_extents(laid, nullptr, &logical);
            // Pango draws a line from its baseline, and logical.y is the negative distance from
            // there to the line's top, so subtracting it puts the top at the row's position.
            cairo_move_to(cr, GUTTER + logical.x, GUTTER + row * step - logical.y);
            pango_cairo_show_layout_line(cr, laid);
        }
        g_object_unref(layout);
    }
    cairo_restore(cr);
}

}  // namespace quintavo::platform
