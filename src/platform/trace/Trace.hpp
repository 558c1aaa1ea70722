#pragma once

#include <functional>
#include <string>

namespace quintavo::platform {

// The developer trace output: text lines for whoever develops the game (standard error here,
// the device log on a phone). Tests may redirect it to capture the lines.
class Trace final {
public:
    using Sink = std::function<void(const std::string& line)>;

    Trace() = delete;
    static void write(const std::string& line);
    // Replaces the output; an empty sink restores standard error. Returns the previous sink.
    static Sink redirect(Sink sink);
};

}  // namespace quintavo::platform
