#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/gpu/utils/gpu_converter/ConfigChildVO.hpp"
#include "engine/gpu/utils/gpu_converter/importer/views/animation/FrameDataVO.hpp"
#include "loggers/ILogger.hpp"
#include "platform/animation/IAdvanceable.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/FrameTimeline.hpp"

namespace quintavo {

// Plays an exported "animation" node: it holds the imported child views and shows one frame's
// records at a time, hiding the children without a record in that frame. Frames are timed like
// a frame clip's (1/fps seconds each by default, looping) while an owner advances the view; it
// sends "complete" at the end of its last frame while something listens for it. Nothing
// advances it by itself, so it shows its first frame until an owner does.
class ImporterAnimationView final : public platform::DisplayObjectContainer,
                                    public platform::IAdvanceable,
                                    private platform::FrameTimeline::Owner {
public:
    static std::shared_ptr<ImporterAnimationView> create();

    // Adds the children in list order, hidden; makes one frame of records per frame in list
    // order; then shows frame 0, playing and looping. Throws std::invalid_argument
    // "Invalid fps: " + the value for fps of 0 or less, and without frames.
    void initialize(const std::vector<std::shared_ptr<platform::DisplayObject>>& children,
                    const std::vector<ConfigChildVO::FrameVO>& frames, int fps);

    // Does nothing before initialize.
    void advanceTime(double time) override;

    // The operations below throw KelvornError NOT_INITIALIZED before initialize, except
    // numFrames, which is 0 then.
    int numFrames() const;
    int currentFrame() const;
    // Goes to the frame with the time at its start and shows it. A frame without records is
    // logged at ERROR and changes nothing.
    void setCurrentFrame(int frame);
    double fps() const;
    // Rescales every duration and the current time. Throws std::invalid_argument for 0 or less.
    void setFps(double fps);
    // Throw std::out_of_range "Invalid frame id" outside 0 to numFrames - 1.
    double getFrameDuration(int frame) const;
    void setFrameDuration(int frame, double seconds);
    double totalTime() const;
    double currentTime() const;
    bool loop() const;
    void setLoop(bool loop);
    void play();
    void pause();
    // Pauses and shows frame 0.
    void stop();
    bool isPlaying() const;
    bool isComplete() const;

    // The child views given to initialize, in their order.
    const std::vector<std::shared_ptr<platform::DisplayObject>>& childViews() const { return _childViews; }

    // Removes and disposes every child and drops the frames, then disposes the container.
    void dispose() override;

private:
    ImporterAnimationView();

    platform::FrameTimeline& timeline();
    const platform::FrameTimeline& timeline() const;
    void goToFrameAndStop(int frame);

    void showFrame(int frame) override { goToFrameAndStop(frame); }
    bool hasCompleteListener() const override;
    void complete() override;

    std::vector<std::shared_ptr<platform::DisplayObject>> _childViews;
    std::vector<FrameDataVO> _frames;
    int _shownFrame = -1;  // the frame whose records were applied last
    std::shared_ptr<ILogger> _logger;
    std::optional<platform::FrameTimeline> _timeline;
};

}  // namespace quintavo
