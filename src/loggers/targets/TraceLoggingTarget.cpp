/*
 * Writes each log message as one line to the platform trace.
 */
#include "loggers/targets/TraceLoggingTarget.hpp"

#include "loggers/LoggerLevels.hpp"
#include "platform/trace/Trace.hpp"

namespace quintavo {

void TraceLoggingTarget::logMessage(const std::string& loggerName, int32_t level, const LogValues& values) {
    platform::Trace::write(createMessage(loggerName, level, values));
}

// Logger "Engine" at level 2 with the values "a" and "b" gives "[Engine] [WARNING] a,b". Empty
// values still get their comma.
std::string TraceLoggingTarget::createMessage(const std::string& loggerName, int32_t level,
                                              const LogValues& values) {
    std::string line = "[" + loggerName + "] [" + LoggerLevels::logLevelToString(level) + "] ";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) line += ',';
        line += values[i].text();
    }
    return line;
}

}  // namespace quintavo
