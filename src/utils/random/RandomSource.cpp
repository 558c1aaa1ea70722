/*
 * Draws reals from the script while one is set, otherwise from the seeded engine.
 */
#include "utils/random/RandomSource.hpp"

#include <cmath>

namespace quintavo {

RandomSource& RandomSource::global() {
    static RandomSource source;
    return source;
}

double RandomSource::next() {
    if (_script) {
        const double value = _script();
        if (!(value >= 0.0)) return 0.0;  // also NaN
        // A scripted 1.0 or more becomes the largest double below 1.
        return value < 1.0 ? value : std::nextafter(1.0, 0.0);
    }
    // The shift leaves 53 bits, so the largest result is 1 - 2^-53.
    return static_cast<double>(_engine() >> 11) * 0x1.0p-53;
}

void RandomSource::seed(uint64_t seed) {
    _engine.seed(seed);
    _script = nullptr;
}

void RandomSource::script(Script script) { _script = std::move(script); }

void RandomSource::clearScript() { _script = nullptr; }

}  // namespace quintavo
