#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace quintavo {

// Elapsed time since it was made or restarted, for the exporter's timings.
class Stopwatch final {
public:
    Stopwatch() : _start(std::chrono::steady_clock::now()) {}

    void restart() { _start = std::chrono::steady_clock::now(); }
    double milliseconds() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count();
    }
    // Whole milliseconds as the timing lines of the log show them.
    std::string wholeMilliseconds() const { return std::to_string(static_cast<int64_t>(milliseconds())); }

private:
    std::chrono::steady_clock::time_point _start;
};

}  // namespace quintavo
