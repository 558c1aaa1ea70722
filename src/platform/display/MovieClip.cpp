/*
 * Ties a frame timeline to an image: the timeline decides which frame is current, and showFrame
 * swaps in its texture. Jumps and stops do not pass through the timeline's owner calls, so the
 * methods here show the frame themselves.
 */
#include "platform/display/MovieClip.hpp"

#include <algorithm>
#include <stdexcept>

namespace quintavo::platform {

namespace {

const std::shared_ptr<Texture>& firstFrame(const std::vector<std::shared_ptr<Texture>>& frames) {
    if (frames.empty()) throw std::invalid_argument("A movie clip needs at least one frame");
    if (std::any_of(frames.begin(), frames.end(), [](const auto& t) { return !t; })) {
        throw std::invalid_argument("A movie clip frame has no texture");
    }
    return frames.front();
}

}  // namespace

std::shared_ptr<MovieClip> MovieClip::create(std::vector<std::shared_ptr<Texture>> frames, double fps) {
    return std::shared_ptr<MovieClip>(new MovieClip(std::move(frames), fps));
}

// The frames are checked while the base is built, before they are moved into the member. The
// timeline then takes its count from that member, so `_frames` must stay declared before
// `_timeline`.
MovieClip::MovieClip(std::vector<std::shared_ptr<Texture>> frames, double fps)
    : Image(firstFrame(frames)), _frames(std::move(frames)), _timeline(static_cast<int>(_frames.size()), fps) {}

void MovieClip::setCurrentFrame(int frame) {
    // Throws for a bad frame before showFrame indexes the textures unchecked.
    _timeline.setCurrentFrame(frame);
    showFrame(frame);
}

const std::shared_ptr<Texture>& MovieClip::getFrameTexture(int frame) const {
    if (frame < 0 || frame >= numFrames()) throw std::out_of_range("Invalid frame id");
    return _frames[static_cast<size_t>(frame)];
}

void MovieClip::stop() {
    _timeline.stop();
    showFrame(0);
}

}  // namespace quintavo::platform
