// The configuration documents: read, and every clip or animation frame rate read is played on a
// timeline, as the importers do.
#include "FuzzSupport.hpp"
#include "engine/gpu/utils/gpu_converter/ConfigDocumentReader.hpp"
#include "platform/display/FrameTimeline.hpp"

using namespace quintavo;

namespace {

struct Owner final : platform::FrameTimeline::Owner {
    void showFrame(int) override {}
    bool hasCompleteListener() const override { return listens; }
    void complete() override {}
    bool listens = false;
};

void play(const ConfigChildVO& child) {
    if (child.fps > 0) {
        platform::FrameTimeline timeline(3, child.fps);
        Owner owner;
        for (const double seconds : {1.0 / 60, 0.5, 1e6}) {
            timeline.advanceTime(seconds, owner);
            owner.listens = !owner.listens;
        }
    }
    for (const ConfigChildVO& grandChild : child.children) play(grandChild);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzSupport::setUp();
    const auto document = ConfigDocumentReader::read(fuzz::FuzzSupport::text(data, size));
    if (document) {
        for (const ConfigChildVO& child : document->children) play(child);
    }
    return 0;
}
