#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quintavo::platform {

// Reading and writing the small value syntaxes of SVG attributes.

std::string_view trimmed(std::string_view text);

// Numbers separated by spaces and/or commas; nothing when any item is not a number.
std::optional<std::vector<double>> parseNumberList(std::string_view text);

// A length in user units: a plain number or one with "px"; "pt" counts 4/3 of a unit.
std::optional<double> parseLength(std::string_view text);

// "#rgb", "#rrggbb", "rgb(r, g, b)" or a basic colour keyword, as 0xRRGGBB.
std::optional<uint32_t> parseColor(std::string_view text);
std::string colorToSvg(uint32_t rgb);

// A finite number in its shortest exact form, for writing into SVG.
std::string svgNumber(double value);

// The id in "url(#id)" (also with quotes or spaces); empty when the text is no such reference.
std::string urlReference(std::string_view text);

}  // namespace quintavo::platform
