#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "utils/random/RandomSource.hpp"

namespace quintavo::test {

// Feeds the global random source from a list of draws (repeating the last one) and counts them;
// restores the generator when it goes.
class ScriptedRandom {
public:
    explicit ScriptedRandom(std::vector<double> draws) : _draws(std::move(draws)) {
        RandomSource::global().script([this] {
            const double value = _draws[std::min(count, _draws.size() - 1)];
            ++count;
            return value;
        });
    }
    ~ScriptedRandom() { RandomSource::global().clearScript(); }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    size_t count = 0;

private:
    std::vector<double> _draws;
};

}  // namespace quintavo::test
