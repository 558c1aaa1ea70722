#pragma once

#include <cstdint>
#include <string>

namespace quintavo::platform {

// The container's own log, apart from the game's named loggers: lines go to the developer trace
// output when their level passes. A smaller level is more severe; a line passes when its level is at
// most the set one.
class ContextLogger final {
public:
    static constexpr int32_t FATAL = 2;
    static constexpr int32_t ERROR = 4;
    static constexpr int32_t WARN = 8;
    static constexpr int32_t INFO = 16;
    static constexpr int32_t DEBUG = 32;

    void setLevel(int32_t level) { _level = level; }
    int32_t level() const { return _level; }

    // "[Context] [INFO] source - message"
    void log(int32_t level, const std::string& source, const std::string& message) const;
    void info(const std::string& source, const std::string& message) const { log(INFO, source, message); }

    static std::string levelName(int32_t level);

private:
    int32_t _level = WARN;
};

}  // namespace quintavo::platform
