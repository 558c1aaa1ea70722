#pragma once

#include <cstdint>
#include <string>

namespace quintavo {

// The one way numbers become text in documents and logs: the shortest decimal that reads back as
// the same double, never with an exponent, without trailing zeros ("0.1", "1e21" -> "1000...0").
// NaN and the infinities read "NaN", "Infinity" and "-Infinity".
std::string numberToText(double value);

// 32-bit truncation of a real number: NaN and the infinities give 0; otherwise the integral part
// wraps modulo 2^32 (a plain cast of an out-of-range double is undefined behaviour).
int32_t toInt32(double value);

}  // namespace quintavo
