/*
 * Converts doubles to plain decimal text and to wrapped 32-bit integers. Text conversion handles
 * NaN, infinities and zero first, then takes the shortest digits and rewrites any exponent.
 */
#include "helpers/NumberText.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace quintavo {

namespace {

// Turns "d.ddde[+-]xx" (or "ddde[+-]xx") into plain positional notation.
std::string expandExponent(const std::string& text) {
    const auto ePos = text.find('e');
    if (ePos == std::string::npos) return text;
    std::string mantissa = text.substr(0, ePos);
    const int exponent = std::atoi(text.c_str() + ePos + 1);
    bool negative = false;
    if (!mantissa.empty() && mantissa[0] == '-') {
        negative = true;
        mantissa.erase(0, 1);
    }
    std::string digits;
    int pointPos;  // position of the decimal point within digits
    const auto dot = mantissa.find('.');
    if (dot == std::string::npos) {
        digits = mantissa;
        pointPos = static_cast<int>(mantissa.size());
    } else {
        digits = mantissa.substr(0, dot) + mantissa.substr(dot + 1);
        pointPos = static_cast<int>(dot);
    }
    // "1.5e-7" has digits "15" and point 1, which moves to -6, giving "0." plus six zeros plus
    // "15". "1e21" moves the point to 22, so 21 zeros follow the digit.
    pointPos += exponent;
    std::string out;
    if (pointPos <= 0) {
        out = "0." + std::string(static_cast<size_t>(-pointPos), '0') + digits;
    } else if (pointPos >= static_cast<int>(digits.size())) {
        out = digits + std::string(static_cast<size_t>(pointPos) - digits.size(), '0');
    } else {
        out = digits.substr(0, static_cast<size_t>(pointPos)) + "." + digits.substr(static_cast<size_t>(pointPos));
    }
    return negative ? "-" + out : out;
}

}  // namespace

std::string numberToText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";  // also for -0
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the end of the text comes from result.ptr.
    return expandExponent(std::string(buffer, result.ptr));
}

int32_t toInt32(double value) {
    if (!std::isfinite(value)) return 0;
    const double truncated = std::trunc(value);
    const double wrapped = std::fmod(truncated, 4294967296.0);  // exact for doubles
    // fmod keeps the sign, so negatives move up by 2^32 before the unsigned cast: -1 becomes
    // 4294967295, whose bits read as -1 again. 3000000000 comes out as -1294967296.
    const double positive = wrapped < 0 ? wrapped + 4294967296.0 : wrapped;
    const auto bits = static_cast<uint32_t>(positive);
    return static_cast<int32_t>(bits);
}

}  // namespace quintavo
