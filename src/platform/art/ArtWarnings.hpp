#pragma once

#include <functional>
#include <string>

namespace quintavo::platform {

// Where the art runtime reports what it met in the art and could not honour (a font that is not
// installed, a broken reference). The game routes it to its logger at WARNING; until then the
// lines go to the developer trace output.
class ArtWarnings final {
public:
    using Sink = std::function<void(const std::string& message)>;

    ArtWarnings() = delete;
    static void warn(const std::string& message);
    // Replaces the output; an empty sink restores the trace output. Returns the previous sink.
    static Sink redirect(Sink sink);
};

}  // namespace quintavo::platform
