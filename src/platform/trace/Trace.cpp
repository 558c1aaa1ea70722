/*
 * Sends each trace line to a replaceable sink, or to standard error while none is set; write and
 * redirect share that one sink.
 */
#include "platform/trace/Trace.hpp"

#include <cstdio>

namespace quintavo::platform {

namespace {
Trace::Sink& currentSink() {
    // Built on first use, so a trace from another static initialiser finds it ready.
    static Trace::Sink sink;
    return sink;
}
}  // namespace

void Trace::write(const std::string& line) {
    if (const Sink& sink = currentSink()) {
        sink(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

Trace::Sink Trace::redirect(Sink sink) {
    Sink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

}  // namespace quintavo::platform
