#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/art/ArtContainer.hpp"

namespace quintavo::platform {

// A frame clip: numbered frames from 1, each with its own children, optional labels, a current
// frame and a playing flag. A child that appears in several frames under one instance name is one
// tracked node: its drawing comes from its first frame, and each frame records its own place,
// alpha and visibility, which the node takes when that frame is shown (a node that keeps the same
// record across a frame change keeps whatever code gave it). Children added by code stay in every
// frame, above the frame's own.
class ArtClip final : public ArtContainer {
public:
    struct Placement {
        std::shared_ptr<ArtNode> node;
        Matrix matrix;
        double alpha = 1;
        bool visible = true;
        bool operator==(const Placement&) const = default;
    };
    struct Frame {
        std::string label;
        std::vector<Placement> placements;
    };
    struct Label {
        int frame;
        std::string name;
    };

    // Shows frame 1 of the given frames (at least one; none gives one empty frame).
    static std::shared_ptr<ArtClip> create(std::vector<Frame> frames, std::shared_ptr<const ArtModule> module = nullptr);

    int currentFrame() const { return _currentFrame; }
    int totalFrames() const { return static_cast<int>(_frames.size()); }
    // The labels in frame order.
    std::vector<Label> currentLabels() const;
    bool isPlaying() const { return _playing; }

    // Shows the frame and stops. A number beyond the last frame shows the last; a number below 1
    // and a label the clip does not have throw std::out_of_range.
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void nextFrame();  // stops; stays on the last frame
    void prevFrame();  // stops; stays on frame 1
    void play() { _playing = true; }
    void stop() { _playing = false; }
    // One frame of playing: a playing clip shows its next frame, wrapping to the first.
    void advancePlaying();

    void addChildAt(const std::shared_ptr<ArtNode>& child, int index) override;
    // A removed child leaves every frame of the clip.
    std::shared_ptr<ArtNode> removeChildAt(int index) override;

private:
    ArtClip(std::vector<Frame> frames, std::shared_ptr<const ArtModule> module);
    void show(int frame);
    const Placement* placementIn(int frame, const ArtNode& node) const;

    std::vector<Frame> _frames;
    std::vector<std::shared_ptr<ArtNode>> _addedChildren;
    int _currentFrame = 0;
    bool _playing = true;
};

}  // namespace quintavo::platform
