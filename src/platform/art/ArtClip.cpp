/*
 * Moves a clip between frames by rebuilding the container's child list from the chosen frame's
 * placements, followed by the children that code added. Frame changes all go through show, which
 * must be given a number from 1 to the last frame. Adding and removing children also update the
 * added list and the placements, so that the next frame change keeps what code did.
 */
#include "platform/art/ArtClip.hpp"

#include <algorithm>
#include <stdexcept>

namespace quintavo::platform {

ArtClip::ArtClip(std::vector<Frame> frames, std::shared_ptr<const ArtModule> module)
    : ArtContainer(ArtNodeKind::Clip, std::move(module)), _frames(std::move(frames)) {
    if (_frames.empty()) _frames.emplace_back();
}

std::shared_ptr<ArtClip> ArtClip::create(std::vector<Frame> frames, std::shared_ptr<const ArtModule> module) {
    std::shared_ptr<ArtClip> clip(new ArtClip(std::move(frames), std::move(module)));
    // The current frame is still 0 here, which matches no frame, so the records of frame 1 count
    // as new and are applied.
    clip->show(1);
    return clip;
}

std::vector<ArtClip::Label> ArtClip::currentLabels() const {
    std::vector<Label> labels;
    for (size_t i = 0; i < _frames.size(); ++i) {
        if (!_frames[i].label.empty()) labels.push_back({static_cast<int>(i) + 1, _frames[i].label});
    }
    return labels;
}

const ArtClip::Placement* ArtClip::placementIn(int frame, const ArtNode& node) const {
    if (frame < 1 || frame > totalFrames()) return nullptr;
    for (const Placement& p : _frames[static_cast<size_t>(frame - 1)].placements) {
        if (p.node.get() == &node) return &p;
    }
    return nullptr;
}

void ArtClip::show(int frame) {
    const int previous = _currentFrame;
    std::vector<std::shared_ptr<ArtNode>> shown;
    for (const Placement& p : _frames[static_cast<size_t>(frame - 1)].placements) {
        if (p.node->parent() != nullptr && p.node->parent() != this) continue;  // code moved it elsewhere
        const Placement* before = placementIn(previous, *p.node);
        // Only a record that is new or differs from the last shown frame's is applied. If a node
        // has equal records in frames 2 and 3 and code sets its alpha to 0.5 in frame 2, it is
        // still 0.5 in frame 3.
        if (before == nullptr || !(*before == p)) {
            p.node->setMatrix(p.matrix);
            p.node->setAlpha(p.alpha);
            p.node->setVisible(p.visible);
        }
        shown.push_back(p.node);
    }
    shown.insert(shown.end(), _addedChildren.begin(), _addedChildren.end());
    for (const auto& old : _children) {
        // A node that code has given to another parent keeps that parent. This has to run before
        // _children is replaced, because the old list tells which nodes leave.
        if (old->parent() == this && std::find(shown.begin(), shown.end(), old) == shown.end()) release(*old);
    }
    _children = std::move(shown);
    for (const auto& child : _children) adopt(*child);
    _currentFrame = frame;
}

void ArtClip::gotoAndStop(int frame) {
    // The check comes before any change, so a bad number leaves the frame and the playing flag as
    // they were. Too high is no error: 12 on a clip of 10 frames shows 10.
    if (frame < 1) throw std::out_of_range("ArtClip: frame " + std::to_string(frame) + " is out of range");
    _playing = false;
    show(std::min(frame, totalFrames()));
}

void ArtClip::gotoAndStop(const std::string& label) {
    for (const Label& l : currentLabels()) {
        if (l.name == label) {
            gotoAndStop(l.frame);
            return;
        }
    }
    throw std::out_of_range("ArtClip: frame label " + label + " not found");
}

void ArtClip::gotoAndPlay(int frame) {
    gotoAndStop(frame);
    // Set last, because gotoAndStop clears the flag.
    _playing = true;
}

void ArtClip::nextFrame() {
    _playing = false;
    if (_currentFrame < totalFrames()) show(_currentFrame + 1);
}

void ArtClip::prevFrame() {
    _playing = false;
    if (_currentFrame > 1) show(_currentFrame - 1);
}

void ArtClip::advancePlaying() {
    if (_playing && totalFrames() > 1) show(_currentFrame < totalFrames() ? _currentFrame + 1 : 1);
}

void ArtClip::addChildAt(const std::shared_ptr<ArtNode>& child, int index) {
    // The base call checks the arguments and throws before the added list changes. If the child is
    // one of the frame's own, the call takes it out through removeChildAt below, which erases its
    // placements, and from then on it counts as added.
    ArtContainer::addChildAt(child, index);
    // Keep the code-added children in their shown order so that every frame shows them alike.
    std::erase(_addedChildren, child);
    std::vector<std::shared_ptr<ArtNode>> ordered;
    for (const auto& shown : _children) {
        if (shown == child || std::find(_addedChildren.begin(), _addedChildren.end(), shown) != _addedChildren.end()) {
            ordered.push_back(shown);
        }
    }
    _addedChildren = std::move(ordered);
}

std::shared_ptr<ArtNode> ArtClip::removeChildAt(int index) {
    std::shared_ptr<ArtNode> child = ArtContainer::removeChildAt(index);
    std::erase(_addedChildren, child);
    for (Frame& frame : _frames) {
        // A placement left behind would bring the node back at a later show, since a node without
        // a parent passes the parent check there.
        std::erase_if(frame.placements, [&](const Placement& p) { return p.node == child; });
    }
    return child;
}

}  // namespace quintavo::platform
