#pragma once

#include <cstdint>
#include <string>

namespace quintavo {

// Number helpers whose exact rounding and truncation the marble drawing and the generated
// documents depend on: "+ 0.5 then truncate toward zero at 32 bits", not round-to-nearest.
class MathHelpers final {
public:
    MathHelpers();  // refuses: static functions only

    static double randomNumber(double min = 0, double max = 1);
    // min and max each come half as often as each value between them.
    static int32_t randomInt(double min, double max);
    static double clamp(double value, double min, double max);
    static bool isBetween(double value, double rangeDown, double rangeUp);
    static bool areEqual(double val1, double val2, double tolerance = 1);
    static bool isEven(double value);
    static bool isOdd(double value);
    static double roundToDecimals(double value, int numDecimals);
    // The value truncated to 32 bits, in decimal, with a leading "0" when it is 0 to 9 ("07").
    static std::string addLeadingZero(double value);
    static int32_t bytesToKb(double bytes);
    static int32_t bytesToMb(double bytes);
};

}  // namespace quintavo
