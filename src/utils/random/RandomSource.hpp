#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>

namespace quintavo {

// The one source of randomness of the game: uniform reals in [0, 1) made from 53 random bits.
// Tests seed it or script it; play and animation code never draw from anywhere else.
class RandomSource final {
public:
    using Script = std::function<double()>;

    // The source every helper draws from.
    static RandomSource& global();

    // A uniform real in [0, 1).
    double next();

    // Restarts the generator from a seed and drops any script.
    void seed(uint64_t seed);
    // Every draw comes from the script until it is cleared (tests). Values are clamped into [0, 1).
    void script(Script script);
    void clearScript();

private:
    std::mt19937_64 _engine{0x5eed5eedULL};
    Script _script;
};

}  // namespace quintavo
