#pragma once

#include <memory>
#include <vector>

#include "platform/display/FrameTimeline.hpp"
#include "platform/display/Image.hpp"

namespace quintavo::platform {

// An image that shows one texture per frame at a frame rate. It does not run by itself: its
// owner's clock calls advanceTime. It sends "complete" when it reaches the end of its last frame
// while something listens for it.
class MovieClip final : public Image, private FrameTimeline::Owner {
public:
    // Throws std::invalid_argument without frames, with a null frame, or for fps of 0 or less.
    static std::shared_ptr<MovieClip> create(std::vector<std::shared_ptr<Texture>> frames, double fps = 12);

    void advanceTime(double seconds) { _timeline.advanceTime(seconds, *this); }

    int numFrames() const { return _timeline.numFrames(); }
    int currentFrame() const { return _timeline.currentFrame(); }
    void setCurrentFrame(int frame);
    const std::shared_ptr<Texture>& getFrameTexture(int frame) const;
    double fps() const { return _timeline.fps(); }
    void setFps(double fps) { _timeline.setFps(fps); }
    double getFrameDuration(int frame) const { return _timeline.frameDuration(frame); }
    void setFrameDuration(int frame, double seconds) { _timeline.setFrameDuration(frame, seconds); }
    double totalTime() const { return _timeline.totalTime(); }
    double currentTime() const { return _timeline.currentTime(); }
    bool loop() const { return _timeline.loop(); }
    void setLoop(bool loop) { _timeline.setLoop(loop); }
    void play() { _timeline.play(); }
    void pause() { _timeline.pause(); }
    void stop();
    bool isPlaying() const { return _timeline.isPlaying(); }
    bool isComplete() const { return _timeline.isComplete(); }

private:
    MovieClip(std::vector<std::shared_ptr<Texture>> frames, double fps);
    void showFrame(int frame) override { setTexture(_frames[static_cast<size_t>(frame)]); }
    bool hasCompleteListener() const override { return hasEventListener(Event::COMPLETE); }
    void complete() override { dispatchEventWith(Event::COMPLETE); }

    std::vector<std::shared_ptr<Texture>> _frames;
    FrameTimeline _timeline;
};

}  // namespace quintavo::platform
