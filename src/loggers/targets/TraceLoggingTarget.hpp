#pragma once

#include "loggers/targets/ILoggingTarget.hpp"

namespace quintavo {

// Writes each line to the developer trace output.
class TraceLoggingTarget : public ILoggingTarget {
public:
    void logMessage(const std::string& loggerName, int32_t level, const LogValues& values) override;
    void destroy() override {}

protected:
    // "[name] [LEVEL] v1,v2,..." with no time stamp and no line break.
    static std::string createMessage(const std::string& loggerName, int32_t level, const LogValues& values);
};

}  // namespace quintavo
