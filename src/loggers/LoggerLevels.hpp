#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace quintavo {

// Log levels: a smaller value is more severe; a maximum level lets its own and smaller levels pass.
class LoggerLevels final {
public:
    LoggerLevels();  // refuses: constants only

    static constexpr int32_t NO_OUTPUT = 0;
    static constexpr int32_t ERROR = 1;
    static constexpr int32_t WARNING = 2;
    static constexpr int32_t INFO = 3;
    static constexpr int32_t DEBUG = 4;
    static constexpr int32_t ALL = std::numeric_limits<int32_t>::max();

    static std::string logLevelToString(int32_t level);
    static int32_t logLevelToColor(int32_t level);
};

}  // namespace quintavo
