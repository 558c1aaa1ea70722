/*
 * Turns SVG transform lists into a single matrix and writes a matrix back as text. Parsing walks
 * the text once, reading a name and its bracketed numbers, building that step's matrix and
 * multiplying it onto the result. One bad step rejects the whole list, so callers never get a
 * partial transform.
 */
#include "platform/art/SvgTransform.hpp"

#include <cctype>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/art/ArtParsing.hpp"

namespace quintavo::platform {

std::optional<Matrix> SvgTransform::parse(std::string_view text) {
    Matrix result;
    size_t pos = 0;
    auto skipSeparators = [&] {
        while (pos < text.size() && (std::isspace(static_cast<unsigned char>(text[pos])) || text[pos] == ',')) ++pos;
    };
    // Separators are skipped here and after each step, so text with nothing else in it returns the
    // starting matrix.
    skipSeparators();
    while (pos < text.size()) {
        const size_t nameStart = pos;
        while (pos < text.size() && std::isalpha(static_cast<unsigned char>(text[pos]))) ++pos;
        const std::string_view name = text.substr(nameStart, pos - nameStart);
        while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
        if (name.empty() || pos >= text.size() || text[pos] != '(') return std::nullopt;
        const size_t close = text.find(')', pos);
        if (close == std::string_view::npos) return std::nullopt;
        const std::optional<std::vector<double>> args = parseNumberList(text.substr(pos + 1, close - pos - 1));
        pos = close + 1;
        if (!args) return std::nullopt;
        const std::vector<double>& v = *args;
        const size_t n = v.size();
        Matrix step;
        if (name == "matrix" && n == 6) {
            step = {v[0], v[1], v[2], v[3], v[4], v[5]};
        } else if (name == "translate" && (n == 1 || n == 2)) {
            step = Matrix::translation(v[0], n == 2 ? v[1] : 0);
        } else if (name == "scale" && (n == 1 || n == 2)) {
            // One number scales both axes, while a lone translate number leaves y at 0.
            step = Matrix::scaling(v[0], n == 2 ? v[1] : v[0]);
        } else if (name == "rotate" && (n == 1 || n == 3)) {
            step = Matrix::rotationDegrees(v[0]);
            // Read right to left: the centre moves to the origin, the turn happens there, and the
            // centre moves back.
            if (n == 3) step = Matrix::translation(v[1], v[2]) * step * Matrix::translation(-v[1], -v[2]);
        } else if (name == "skewX" && n == 1) {
            step.c = std::tan(v[0] * std::numbers::pi / 180);
        } else if (name == "skewY" && n == 1) {
            step.b = std::tan(v[0] * std::numbers::pi / 180);
        } else {
            return std::nullopt;
        }
        // Multiplying on the right makes the last listed step act first: "translate(10 5)
        // scale(2)" takes (1, 1) to (2, 2) and then to (12, 7).
        result = result * step;
        skipSeparators();
    }
    return result;
}

std::string SvgTransform::toText(const Matrix& m) {
    return "matrix(" + svgNumber(m.a) + " " + svgNumber(m.b) + " " + svgNumber(m.c) + " " + svgNumber(m.d) + " " +
           svgNumber(m.tx) + " " + svgNumber(m.ty) + ")";
}

}  // namespace quintavo::platform
