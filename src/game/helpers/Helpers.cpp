#include "game/helpers/Helpers.hpp"

#include <cmath>
#include <cstdint>
#include <string>

#include "errors/KelvornError.hpp"

namespace quintavo {

namespace {

std::string scoreWithSeparator(double score) {
    // Scores are far inside the range of a 64-bit integer; anything else shows as 0.
    const double rounded = std::floor(score + 0.5);
    const bool representable = std::isfinite(rounded) && std::abs(rounded) < 9.0e18;
    const int64_t whole = representable ? static_cast<int64_t>(rounded) : 0;
    const std::string digits = std::to_string(whole < 0 ? -whole : whole);
    std::string text = whole < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += '.';
        text += digits[i];
    }
    return text;
}

}  // namespace

Helpers::Helpers() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

void Helpers::setScoreOnTextFieldWithSeparator(platform::TextField& textField, double score) {
    textField.setText(scoreWithSeparator(score));
}

}  // namespace quintavo
