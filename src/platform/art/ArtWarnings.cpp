#include "platform/art/ArtWarnings.hpp"

#include "platform/trace/Trace.hpp"

namespace quintavo::platform {

namespace {
ArtWarnings::Sink& sink() {
    static ArtWarnings::Sink current;
    return current;
}
}  // namespace

void ArtWarnings::warn(const std::string& message) {
    const Sink output = sink();  // a copy: the sink may redirect while it runs
    if (output) {
        output(message);
    } else {
        Trace::write("[ArtRuntime] [WARNING] " + message);
    }
}

ArtWarnings::Sink ArtWarnings::redirect(Sink next) {
    Sink previous = std::move(sink());
    sink() = std::move(next);
    return previous;
}

}  // namespace quintavo::platform
