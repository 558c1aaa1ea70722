/*
 * Filters lines by level and writes the rest to the trace output; at the default WARN (8), ERROR
 * (4) passes and INFO (16) is dropped.
 */
#include "platform/injector/ContextLogger.hpp"

#include "platform/trace/Trace.hpp"

namespace quintavo::platform {

void ContextLogger::log(int32_t level, const std::string& source, const std::string& message) const {
    if (level > _level) return;
    Trace::write("[Context] [" + levelName(level) + "] " + source + " - " + message);
}

std::string ContextLogger::levelName(int32_t level) {
    switch (level) {
        case FATAL: return "FATAL";
        case ERROR: return "ERROR";
        case WARN: return "WARN";
        case INFO: return "INFO";
        // Any number without a name of its own also reads as DEBUG.
        default: return "DEBUG";
    }
}

}  // namespace quintavo::platform
