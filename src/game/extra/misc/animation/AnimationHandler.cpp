/*
 * Reads `animation` elements into a map by id and runs the started ones on a shared clock. Time
 * passes down in two stages: advanceTime drives this clock, which advances each started Animation,
 * which in turn drives its own tweens. The expected order is initialize, then prepare to show the
 * start values, then start; after destroy the map is empty and start returns at once.
 */
#include "game/extra/misc/animation/AnimationHandler.hpp"

#include <algorithm>
#include <array>

#include "core/model/resolutionmatcher/IResolutionMatcher.hpp"
#include "game/extra/misc/animation/Animation.hpp"
#include "game/helpers/LayoutLists.hpp"
#include "loggers/LoggerFactory.hpp"
#include "platform/animation/AnimationClock.hpp"

namespace quintavo {

namespace {

// The property names that initialize accepts from the `props` attribute, compared exactly and with
// case.
constexpr std::array<std::string_view, 6> ANIMATABLE{"x", "y", "scaleX", "scaleY", "alpha", "rotation"};

}  // namespace

AnimationHandler::AnimationHandler(std::shared_ptr<IResolutionMatcher> resolutionMatcher)
    : _resolutionMatcher(std::move(resolutionMatcher)), _clock(std::make_shared<platform::AnimationClock>()) {}

AnimationHandler::~AnimationHandler() {
    // Destroyed one by one because animation() hands out shared pointers: an Animation held
    // elsewhere outlives the map, but with its clock emptied.
    for (auto& [id, animation] : _animations) animation->destroy();
}

ILogger& AnimationHandler::logger() {
    if (!_logger) _logger = LoggerFactory::getLoggerOfClassFromInstance(*this);
    return *_logger;
}

void AnimationHandler::initialize(platform::DisplayObjectContainer& container, const pugi::xml_node& animations) {
    std::vector<std::string> props;
    for (std::string& name : LayoutLists::split(animations.attribute("props").as_string())) {
        if (std::find(ANIMATABLE.begin(), ANIMATABLE.end(), name) != ANIMATABLE.end()) {
            // Accepted names keep their order in the list, which applies to every tween of this
            // call; empty names are dropped without a warning.
            props.push_back(std::move(name));
        } else if (!name.empty()) {
            logger().warning("initialize(); the property '" + name + "' cannot be animated and is ignored");
        }
    }
    const double scaleXY = _resolutionMatcher ? _resolutionMatcher->scaleXY() : 1.0;
    for (const pugi::xml_node& element : animations.children("animation")) {
        std::vector<TweenVO> tweens;
        for (const pugi::xml_node& tween : element.children("tween")) {
            TweenVO vo = TweenVO::read(tween, container, props, scaleXY, logger());
            // A damaged tween is left out but its animation is still registered. With no tweens
            // left, start simply calls back after the duration.
            if (!vo.damaged) tweens.push_back(std::move(vo));
        }
        const std::string id = element.attribute("id").as_string();
        const double duration = TweenVO::readNumber(element.attribute("duration").as_string(), logger());
        // The lookup creates an empty slot for a new id, so a filled slot means a repeated id. The
        // earlier animation is then destroyed and the later element takes its place.
        auto& slot = _animations[id];
        if (slot) slot->destroy();
        slot = std::make_shared<Animation>(id, duration, std::move(tweens));
    }
}

void AnimationHandler::prepare(const std::string& id) {
    const auto found = _animations.find(id);
    if (found == _animations.end()) {
        logger().warning("prepare(); anim with '" + id + "' is not registered!");
        return;
    }
    found->second->prepare();
}

void AnimationHandler::start(const std::string& id, OnComplete onComplete) {
    if (!_clock) return;
    const auto found = _animations.find(id);
    if (found == _animations.end()) {
        // An unknown id still gets its callback, through the clock with a delay of 0, so a caller
        // that waits for the end is not left hanging.
        if (onComplete) _clock->delayCall(std::move(onComplete), 0);
        return;
    }
    // This only fills the animation's own clock; its tweens move once the next line lets this
    // handler's clock advance it.
    found->second->start(std::move(onComplete));
    _clock->add(found->second);
}

bool AnimationHandler::has(const std::string& id) const { return _animations.contains(id); }

std::shared_ptr<const Animation> AnimationHandler::animation(const std::string& id) const {
    const auto found = _animations.find(id);
    return found == _animations.end() ? nullptr : found->second;
}

void AnimationHandler::advanceTime(double time) {
    // Held for the call: a completion callback may destroy this handler.
    if (const auto clock = _clock) clock->advanceTime(time);
}

void AnimationHandler::destroy() {
    // The clock lets go of the running animations before they are destroyed and the map is
    // cleared.
    if (_clock) _clock->purge();
    _clock.reset();
    for (auto& [id, animation] : _animations) animation->destroy();
    _animations.clear();
    _logger.reset();
}

}  // namespace quintavo
