#pragma once

#include <string>
#include <vector>

#include "loggers/targets/TraceLoggingTarget.hpp"

namespace quintavo::test {

// A log target that keeps the lines it receives, formatted exactly as the trace target writes them.
class RecordingLogTarget final : public TraceLoggingTarget {
public:
    void logMessage(const std::string& loggerName, int32_t level, const LogValues& values) override {
        lines.push_back(createMessage(loggerName, level, values));
    }
    void destroy() override { ++destroyCount; }

    std::vector<std::string> lines;
    int destroyCount = 0;
};

}  // namespace quintavo::test
