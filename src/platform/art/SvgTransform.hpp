#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/geom/Matrix.hpp"

namespace quintavo::platform {

// The SVG transform language of the art documents.
class SvgTransform final {
public:
    SvgTransform() = delete;

    // Parses an SVG transform list ("translate(10 5) rotate(30)"); nothing for malformed text.
    static std::optional<Matrix> parse(std::string_view text);
    // matrix(a b c d e f), written so that parse gives the same matrix back.
    static std::string toText(const Matrix& matrix);
};

}  // namespace quintavo::platform
