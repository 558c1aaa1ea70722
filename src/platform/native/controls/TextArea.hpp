#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/events/ListenerList.hpp"
#include "platform/native/controls/NativeControl.hpp"
#include "platform/native/controls/TextFormat.hpp"

namespace quintavo::platform {

// A text field of the native layer: multiline or single-line text with an optional border and
// background, word wrap, and text formats per range of the text. Positions in the text are byte
// offsets of its UTF-8. The text sits 2 pixels inside the box and is clipped to it; lines are
// spaced by the line height of the default format. Text added or set takes the default format.
//
// The field scrolls by lines, counted from 1 as the top line shown (scrollV). Lines are measured
// when somebody needs them (a draw, a scroll bar, a scroll question), and only the paragraphs that
// changed since: appending to a long text costs the appended text, not the whole text.
class TextArea final : public NativeControl {
public:
    static constexpr double GUTTER = 2;
    // Lines scrolled by one turn of the wheel.
    static constexpr int WHEEL_LINES = 3;
    using ScrollListener = std::function<void()>;

    TextArea();
    ~TextArea() override;

    const std::string& text() const { return _text; }
    size_t length() const { return _text.size(); }
    // Replaces the text; all of it takes the default format and the field scrolls to the top.
    void setText(std::string_view text);
    void appendText(std::string_view text);

    const TextFormat& defaultTextFormat() const { return _formats[_defaultFormat]; }
    // For text set or added from now on.
    void setDefaultTextFormat(const TextFormat& format);
    // Gives the bytes [begin, end) the format; the range is clamped to the text.
    void setTextFormat(const TextFormat& format, size_t begin, size_t end);
    // The format of the byte at index (the default format past the end).
    const TextFormat& formatAt(size_t index) const;

    bool border() const { return _border; }
    void setBorder(bool border);
    uint32_t borderColor() const { return _borderColor; }
    void setBorderColor(uint32_t color);
    bool background() const { return _background; }
    void setBackground(bool background);
    uint32_t backgroundColor() const { return _backgroundColor; }
    void setBackgroundColor(uint32_t color);
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool wrap);
    bool multiline() const { return _multiline; }
    void setMultiline(bool multiline);

    // Lines as laid out in the present width.
    int numLines() const;
    // How many lines the box shows at once.
    int visibleLines() const;
    int scrollV() const { return _scrollV; }
    int maxScrollV() const;
    // The last line shown.
    int bottomScrollV() const;
    // Clamped to 1..maxScrollV.
    void setScrollV(int line);
    ListenerId addScrollListener(ScrollListener listener) { return _scrollListeners.add(std::move(listener)); }
    bool removeScrollListener(ListenerId id) { return _scrollListeners.remove(id); }

    // The text of a laid-out line (1-based), for tests and diagnostics.
    std::string lineText(int line) const;

    bool pointerWheel(Point local, double lines) override;

protected:
    void drawSelf(cairo_t* cr, NativeText& text) override;
    bool hitsSelf(Point local) const override { return insideBox(local); }

private:
    struct Run {
        size_t begin;
        uint16_t format;
    };

    uint16_t formatIndex(const TextFormat& format);
    std::vector<std::pair<size_t, const TextFormat*>> paragraphRuns(size_t paragraph) const;
    std::string_view paragraphText(size_t paragraph) const;
    size_t paragraphOf(size_t index) const;
    size_t paragraphCount() const { return _multiline ? _paragraphStarts.size() : 1; }
    double wrapWidth() const;
    NativeText& measurer() const;
    void remeasureFrom(size_t paragraph);
    void measure() const;
    int countLines(size_t paragraph) const;
    double lineHeight() const;
    void normalizeRuns(size_t from, size_t to);
    void scrolled();

    std::string _text;
    std::vector<size_t> _paragraphStarts{0};
    std::vector<TextFormat> _formats{TextFormat{}};
    uint16_t _defaultFormat = 0;
    std::vector<Run> _runs;  // sorted by begin; the first begins at 0 while there is text

    bool _border = false;
    uint32_t _borderColor = 0x000000;
    bool _background = false;
    uint32_t _backgroundColor = 0xFFFFFF;
    bool _wordWrap = false;
    bool _multiline = false;
    int _scrollV = 1;
    ListenerList<ScrollListener> _scrollListeners;

    // Measurements, made on demand.
    mutable std::unique_ptr<NativeText> _measurer;
    mutable std::vector<int> _lineCounts;   // per measured paragraph
    mutable std::vector<int> _firstLines;   // 0-based first line of each measured paragraph
    mutable double _measuredWidth = -1;
    mutable std::vector<double> _advances;  // per format: the fixed advance, 0 when none; -1 unknown
    mutable double _lineHeight = 0;
};

}  // namespace quintavo::platform
