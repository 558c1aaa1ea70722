/*
 * Plays a list of frames over a fixed set of child views. The timeline keeps the time and the
 * frame data keeps the look: advanceTime passes this view to the timeline as its owner, and the
 * timeline calls back through showFrame and complete. goToFrameAndStop is the one place where
 * records are applied, and _shownFrame remembers the last one to avoid repeating the work.
 * initialize has to run before the timing operations, and dispose returns the view to the state
 * before it.
 */
#include "engine/gpu/utils/gpu_converter/importer/views/animation/ImporterAnimationView.hpp"

#include <string>

#include "errors/KelvornError.hpp"
#include "loggers/LoggerFactory.hpp"

namespace quintavo {

std::shared_ptr<ImporterAnimationView> ImporterAnimationView::create() {
    // The constructor is private, so std::make_shared could not reach it.
    return std::shared_ptr<ImporterAnimationView>(new ImporterAnimationView());
}

ImporterAnimationView::ImporterAnimationView()
    : _logger(LoggerFactory::getLoggerOfClassFromInstance(*this)) {}

void ImporterAnimationView::initialize(const std::vector<std::shared_ptr<platform::DisplayObject>>& children,
                                       const std::vector<ConfigChildVO::FrameVO>& frames, int fps) {
    _childViews = children;
    for (const auto& child : _childViews) {
        addChild(child);
        child->setVisible(false);
    }
    // The frames keep pointers to the views found by name, so the children must already carry
    // their names here.
    for (const ConfigChildVO::FrameVO& frame : frames) _frames.emplace_back(frame, _childViews);
    // The frame count comes from _frames, so the timeline is created after they are filled.
    _timeline.emplace(static_cast<int>(_frames.size()), static_cast<double>(fps));
    goToFrameAndStop(0);
}

platform::FrameTimeline& ImporterAnimationView::timeline() {
    if (!_timeline) throw KelvornError(KelvornError::NOT_INITIALIZED, "ImporterAnimationView");
    return *_timeline;
}

const platform::FrameTimeline& ImporterAnimationView::timeline() const {
    if (!_timeline) throw KelvornError(KelvornError::NOT_INITIALIZED, "ImporterAnimationView");
    return *_timeline;
}

// Applies a frame's look only; despite its name it neither moves nor pauses the timeline, which is
// why the timeline can call it through showFrame during playback.
void ImporterAnimationView::goToFrameAndStop(int frame) {
    if (frame < 0 || frame >= static_cast<int>(_frames.size())) {
        _logger->error("No frame data on frame '" + std::to_string(frame) + "' !!!!");
        return;
    }
    if (frame == _shownFrame) return;
    _shownFrame = frame;
    // Everything is hidden first, and the records then switch their own views back on. With
    // children A, B and C and visible records for A and C, B stays hidden.
    for (const auto& child : _childViews) child->setVisible(false);
    _frames[static_cast<size_t>(frame)].setPropsOnChildren();
}

void ImporterAnimationView::advanceTime(double time) {
    if (_timeline) _timeline->advanceTime(time, *this);
}

int ImporterAnimationView::numFrames() const {
    return _timeline ? _timeline->numFrames() : 0;
}

int ImporterAnimationView::currentFrame() const {
    return timeline().currentFrame();
}

void ImporterAnimationView::setCurrentFrame(int frame) {
    // Checked here, so that a frame without records leaves the timing as it is.
    if (frame < 0 || frame >= numFrames()) {
        // This call is made for its error log: the index is outside the frames, so nothing is
        // shown. Before initialize numFrames is 0, so every index ends up here.
        goToFrameAndStop(frame);
        return;
    }
    timeline().setCurrentFrame(frame);
    goToFrameAndStop(frame);
}

double ImporterAnimationView::fps() const {
    return timeline().fps();
}

void ImporterAnimationView::setFps(double fps) {
    timeline().setFps(fps);
}

double ImporterAnimationView::getFrameDuration(int frame) const {
    return timeline().frameDuration(frame);
}

void ImporterAnimationView::setFrameDuration(int frame, double seconds) {
    timeline().setFrameDuration(frame, seconds);
}

double ImporterAnimationView::totalTime() const {
    return timeline().totalTime();
}

double ImporterAnimationView::currentTime() const {
    return timeline().currentTime();
}

bool ImporterAnimationView::loop() const {
    return timeline().loop();
}

void ImporterAnimationView::setLoop(bool loop) {
    timeline().setLoop(loop);
}

void ImporterAnimationView::play() {
    timeline().play();
}

void ImporterAnimationView::pause() {
    timeline().pause();
}

void ImporterAnimationView::stop() {
    // Pausing leaves the time where it was; the call below then takes both the time and the
    // picture back to frame 0.
    timeline().pause();
    setCurrentFrame(0);
}

bool ImporterAnimationView::isPlaying() const {
    return timeline().isPlaying();
}

bool ImporterAnimationView::isComplete() const {
    return timeline().isComplete();
}

bool ImporterAnimationView::hasCompleteListener() const {
    return hasEventListener(platform::Event::COMPLETE);
}

void ImporterAnimationView::complete() {
    dispatchEventWith(platform::Event::COMPLETE);
}

// The children are disposed while still attached, and only then are the references in _childViews
// and _frames dropped. Setting _shownFrame to -1 keeps a later initialize from taking frame 0 as
// already shown. Without a timeline, advanceTime does nothing and timeline() throws.
void ImporterAnimationView::dispose() {
    removeChildren(true);
    _childViews.clear();
    _frames.clear();
    _shownFrame = -1;
    _timeline.reset();
    DisplayObjectContainer::dispose();
}

}  // namespace quintavo
