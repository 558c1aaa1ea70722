#pragma once

#include <cstdint>
#include <string>

#include "loggers/LogValue.hpp"
#include "loggers/LoggerLevels.hpp"

namespace quintavo {

// A named logger. A call is turned into text only when it passes the level test and at least one
// target listens, so calls that are not written cost almost nothing.
class ILogger {
public:
    virtual ~ILogger() = default;

    template <typename... Args>
    void debug(const Args&... args) { log(LoggerLevels::DEBUG, args...); }
    template <typename... Args>
    void info(const Args&... args) { log(LoggerLevels::INFO, args...); }
    template <typename... Args>
    void warning(const Args&... args) { log(LoggerLevels::WARNING, args...); }
    template <typename... Args>
    void error(const Args&... args) { log(LoggerLevels::ERROR, args...); }

    virtual const std::string& name() const = 0;
    virtual bool passes(int32_t level) const = 0;
    virtual void send(int32_t level, const LogValues& values) = 0;

private:
    template <typename... Args>
    void log(int32_t level, const Args&... args) {
        if (passes(level)) send(level, logdetail::collect(args...));
    }
};

}  // namespace quintavo
