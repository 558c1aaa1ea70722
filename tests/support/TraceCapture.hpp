#pragma once

#include <string>
#include <vector>

#include "platform/trace/Trace.hpp"

namespace quintavo::test {

// Captures the developer trace output for the lifetime of the object.
class TraceCapture {
public:
    TraceCapture() {
        _previous = platform::Trace::redirect([this](const std::string& line) { lines.push_back(line); });
    }
    ~TraceCapture() { platform::Trace::redirect(std::move(_previous)); }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    std::vector<std::string> lines;

private:
    platform::Trace::Sink _previous;
};

}  // namespace quintavo::test
