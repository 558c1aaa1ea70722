/*
 * Small readers and writers for attribute text, used both when styles are read from the art and
 * when a picture document is written. Surrounding white space is ignored, and text a reader cannot
 * take gives an empty result instead of an exception, so the caller picks the fallback.
 * parseLength and the rgb form of parseColor rest on parseNumberList and share its rules for
 * separators and stray characters.
 */
#include "platform/art/ArtParsing.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace quintavo::platform {

// The result is a view into the caller's text and is valid only while that text lives.
std::string_view trimmed(std::string_view text) {
    const char* spaces = " \t\r\n";
    const size_t first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(spaces) - first + 1);
}

// Empty text gives an empty list, not a failure, so callers that need a certain count check it
// themselves.
std::optional<std::vector<double>> parseNumberList(std::string_view text) {
    std::vector<double> values;
    size_t pos = 0;
    while (true) {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == ',' || text[pos] == '\t' || text[pos] == '\n' ||
                                     text[pos] == '\r')) {
            ++pos;
        }
        if (pos >= text.size()) break;
        double value = 0;
        const char* begin = text.data() + pos;
        // from_chars does not accept a leading plus sign, so it is stepped over here.
        const char* start = (*begin == '+') ? begin + 1 : begin;
        const auto [end, ec] = std::from_chars(start, text.data() + text.size(), value);
        if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
        values.push_back(value);
        pos = static_cast<size_t>(end - text.data());
        // A minus or a dot may start the next number without a separator: "10-5" gives 10 and -5,
        // "1.5.5" gives 1.5 and 0.5. Another character right after a number, as in "10%", fails
        // the whole list.
        if (pos < text.size() && text[pos] != ' ' && text[pos] != ',' && text[pos] != '\t' && text[pos] != '\n' &&
            text[pos] != '\r' && text[pos] != '-' && text[pos] != '.') {
            return std::nullopt;
        }
    }
    return values;
}

std::optional<double> parseLength(std::string_view text) {
    text = trimmed(text);
    double factor = 1;
    if (text.ends_with("px")) {
        text.remove_suffix(2);
    } else if (text.ends_with("pt")) {
        text.remove_suffix(2);
        // "12pt" becomes 12 * 4 / 3 = 16.
        factor = 4.0 / 3.0;
    }
    const std::optional<std::vector<double>> values = parseNumberList(text);
    if (!values || values->size() != 1) return std::nullopt;
    return values->front() * factor;
}

std::optional<uint32_t> parseColor(std::string_view text) {
    text = trimmed(text);
    auto hex = [](char ch) -> int {
        if (ch >= '0' && ch <= '9') return ch - '0';
        if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
        if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
        return -1;
    };
    if (text.starts_with('#')) {
        text.remove_prefix(1);
        if (text.size() != 3 && text.size() != 6) return std::nullopt;
        uint32_t rgb = 0;
        for (char ch : text) {
            const int h = hex(ch);
            if (h < 0) return std::nullopt;
            // A short digit stands for two equal ones: f is 15 * 17 = 255, so "#f80" gives
            // 0xFF8800.
            rgb = text.size() == 3 ? (rgb << 8) | static_cast<uint32_t>(h * 17) : (rgb << 4) | static_cast<uint32_t>(h);
        }
        return rgb;
    }
    if (text.starts_with("rgb(") && text.ends_with(')')) {
        const std::optional<std::vector<double>> v = parseNumberList(text.substr(4, text.size() - 5));
        if (!v || v->size() != 3) return std::nullopt;
        uint32_t rgb = 0;
        // Channels are clamped before rounding: "rgb(300, -5, 127.5)" gives 255, 0 and 128, so
        // 0xFF0080.
        for (double channel : *v) rgb = (rgb << 8) | static_cast<uint32_t>(std::lround(std::clamp(channel, 0.0, 255.0)));
        return rgb;
    }
    static constexpr std::array<std::pair<std::string_view, uint32_t>, 12> keywords = {{
        {"black", 0x000000}, {"white", 0xFFFFFF}, {"red", 0xFF0000}, {"lime", 0x00FF00}, {"green", 0x008000},
        {"blue", 0x0000FF}, {"yellow", 0xFFFF00}, {"cyan", 0x00FFFF}, {"magenta", 0xFF00FF}, {"gray", 0x808080},
        {"grey", 0x808080}, {"orange", 0xFFA500},
    }};
    // Keywords match in lower case only.
    for (const auto& [name, rgb] : keywords) {
        if (text == name) return rgb;
    }
    return std::nullopt;
}

std::string colorToSvg(uint32_t rgb) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out = "#";
    // Starts at the highest digit of red and ignores bits above the 24 of the colour; leading
    // zeros stay, so 0x0000FF gives "#0000ff".
    for (int shift = 20; shift >= 0; shift -= 4) out += digits[(rgb >> shift) & 0xF];
    return out;
}

std::string svgNumber(double value) {
    if (!std::isfinite(value)) return "0";
    if (value == 0) return "0";  // also for -0
    std::array<char, 32> buffer{};
    // to_chars does not depend on the locale, so the decimal sign is a dot everywhere, and the
    // shortest form of a double fits the buffer.
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), ec == std::errc() ? end : buffer.data());
}

std::string urlReference(std::string_view text) {
    text = trimmed(text);
    if (!text.starts_with("url(") || !text.ends_with(')')) return {};
    std::string_view inner = trimmed(text.substr(4, text.size() - 5));
    // Quotes come off only as a matching pair.
    if (inner.size() >= 2 && (inner.front() == '"' || inner.front() == '\'') && inner.back() == inner.front()) {
        inner = inner.substr(1, inner.size() - 2);
    }
    if (!inner.starts_with('#')) return {};
    return std::string(inner.substr(1));
}

}  // namespace quintavo::platform
