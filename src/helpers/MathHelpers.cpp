/*
 * Computes small numeric results without state of its own; random values come from the shared
 * global RandomSource. Whole-number results pass through toInt32, so they drop the fraction and
 * wrap beyond 32 bits.
 */
#include "helpers/MathHelpers.hpp"

#include <cmath>

#include "errors/KelvornError.hpp"
#include "helpers/NumberText.hpp"
#include "utils/random/RandomSource.hpp"

namespace quintavo {

MathHelpers::MathHelpers() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

double MathHelpers::randomNumber(double min, double max) { return min + RandomSource::global().next() * (max - min); }

int32_t MathHelpers::randomInt(double min, double max) {
    // For 1 to 3 the sum runs from 1.5 to 3.5, so 1 and 3 each get a quarter of the range and 2
    // gets half.
    return toInt32(min + RandomSource::global().next() * (max - min) + 0.5);
}

double MathHelpers::clamp(double value, double min, double max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;  // NaN comes back unchanged
}

bool MathHelpers::isBetween(double value, double rangeDown, double rangeUp) {
    return rangeDown <= value && value <= rangeUp;
}

bool MathHelpers::areEqual(double val1, double val2, double tolerance) { return std::fabs(val1 - val2) <= tolerance; }

bool MathHelpers::isEven(double value) { return (toInt32(value) & 1) == 0; }

bool MathHelpers::isOdd(double value) { return (toInt32(value) & 1) == 1; }

double MathHelpers::roundToDecimals(double value, int numDecimals) {
    const double p = std::pow(10.0, numDecimals);
    // 3.14159 with 2 decimals becomes 314.659, then 314, then 3.14. The scaled value must fit in
    // 32 bits, or it wraps.
    return toInt32(value * p + 0.5) / p;
}

std::string MathHelpers::addLeadingZero(double value) {
    const int32_t n = toInt32(value);
    if (n >= 0 && n <= 9) return std::string(1, '0') += static_cast<char>('0' + n);
    return std::to_string(n);
}

int32_t MathHelpers::bytesToKb(double bytes) { return toInt32(bytes) >> 10; }

int32_t MathHelpers::bytesToMb(double bytes) { return toInt32(bytes) >> 20; }

}  // namespace quintavo
