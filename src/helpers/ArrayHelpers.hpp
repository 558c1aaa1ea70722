#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "helpers/MathHelpers.hpp"
#include "helpers/NumberText.hpp"

namespace quintavo {

// List helpers over std::vector. Items are "identical" when operator== says so. Counts and
// indexes are signed so that a negative one coming from a calculation is refused, never read.
class ArrayHelpers final {
public:
    static constexpr int32_t LENGTH_LIMIT_FOR_SMALL_ARRAY = 20;
    static constexpr int32_t DIRECTION_LEFT = 0;
    static constexpr int32_t DIRECTION_RIGHT = 1;

    ArrayHelpers();  // refuses: static functions only

    // Both are the vector's own copy; the two names stay so that callers can keep either.
    template <typename T>
    static std::vector<T> cloneSmall(const std::vector<T>& arr) {
        return arr;
    }
    template <typename T>
    static std::vector<T> cloneBig(const std::vector<T>& arr) {
        return std::vector<T>(arr.begin(), arr.end());
    }
    template <typename T>
    static std::vector<T> clone(const std::vector<T>& arr) {
        return arr.size() < LENGTH_LIMIT_FOR_SMALL_ARRAY ? cloneSmall(arr) : cloneBig(arr);
    }

    // Each step swaps item i with one drawn over the whole list by randomInt, whose ends come
    // half as often; the marble drawing depends on exactly this distribution.
    template <typename T>
    static void shuffle(std::vector<T>& arr) {
        const size_t n = arr.size();
        if (n < 2) return;
        for (size_t i = 0; i < n; ++i) {
            const auto j = static_cast<size_t>(MathHelpers::randomInt(0, static_cast<double>(n - 1)));
            std::iter_swap(arr.begin() + static_cast<std::ptrdiff_t>(i), arr.begin() + static_cast<std::ptrdiff_t>(j));
        }
    }

    // The first numItems items of a shuffled copy. Throws std::invalid_argument for a count
    // above the length or below 0.
    template <typename T>
    static std::vector<T> getRandomChoices(const std::vector<T>& arr, int32_t numItems) {
        if (numItems < 0) throw std::invalid_argument("numItems is negative!!!");
        if (static_cast<size_t>(numItems) > arr.size()) throw std::invalid_argument("numItems is bigger than arr.length!!!");
        std::vector<T> copy = arr;
        shuffle(copy);
        copy.erase(copy.begin() + numItems, copy.end());
        return copy;
    }

    // seqLength items read cyclically from arr, from start to the right (DIRECTION_RIGHT) or to
    // the left (DIRECTION_LEFT). Throws std::invalid_argument "length" for a length that is not
    // positive, "start" for a start outside arr (so for any empty arr), "direction" otherwise.
    template <typename T>
    static std::vector<T> generateSequence(const std::vector<T>& arr, int32_t seqLength, int32_t start = 0,
                                           int32_t direction = DIRECTION_RIGHT) {
        if (seqLength <= 0) throw std::invalid_argument("length");
        if (start < 0 || static_cast<size_t>(start) >= arr.size()) throw std::invalid_argument("start");
        if (direction != DIRECTION_LEFT && direction != DIRECTION_RIGHT) throw std::invalid_argument("direction");
        const size_t n = arr.size();
        std::vector<T> sequence;
        sequence.reserve(static_cast<size_t>(seqLength));
        size_t index = static_cast<size_t>(start);
        while (sequence.size() < static_cast<size_t>(seqLength)) {
            sequence.push_back(arr[index]);
            index = direction == DIRECTION_RIGHT ? (index + 1) % n : (index + n - 1) % n;
        }
        return sequence;
    }

    // Removes every item equal to value; true when at least one went.
    template <typename T>
    static bool removeValue(std::vector<T>& arr, const std::type_identity_t<T>& value) {
        return std::erase(arr, value) > 0;
    }

    // Keeps the last occurrence of every value, in order. Items equal to exception keep all
    // their copies; without an exception every value is reduced to one.
    template <typename T>
    static void removeDuplicates(std::vector<T>& arr, const std::optional<std::type_identity_t<T>>& exception = std::nullopt) {
        size_t kept = 0;
        for (size_t i = 0; i < arr.size(); ++i) {
            const bool isException = exception && arr[i] == *exception;
            const auto later = arr.begin() + static_cast<std::ptrdiff_t>(i) + 1;
            if (isException || std::find(later, arr.end(), arr[i]) == arr.end()) {
                if (kept != i) arr[kept] = std::move(arr[i]);
                ++kept;
            }
        }
        arr.erase(arr.begin() + static_cast<std::ptrdiff_t>(kept), arr.end());
    }

    // The running total is truncated to 32 bits after every addition (1.5 + 1.5 gives 2).
    template <typename T>
    static double sum(const std::vector<T>& arr) {
        int32_t total = 0;
        for (const auto& item : arr) total = toInt32(total + static_cast<double>(item));
        return total;
    }

    // 0 for an empty list; NaN as soon as one item is NaN.
    template <typename T>
    static double max(const std::vector<T>& arr) {
        return extreme(arr, [](double candidate, double best) { return candidate > best; });
    }
    template <typename T>
    static double min(const std::vector<T>& arr) {
        return extreme(arr, [](double candidate, double best) { return candidate < best; });
    }

private:
    template <typename T, typename Better>
    static double extreme(const std::vector<T>& arr, Better better) {
        if (arr.empty()) return 0;
        double best = static_cast<double>(arr.front());
        for (const auto& item : arr) {
            const double value = static_cast<double>(item);
            if (std::isnan(value)) return value;
            if (better(value, best)) best = value;
        }
        return best;
    }
};

}  // namespace quintavo
