#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/extra/misc/animation/IAnimationHandler.hpp"

namespace quintavo {

class Animation;
class ILogger;
class IResolutionMatcher;
namespace platform {
class AnimationClock;
}

// The animation language of the layout file: the `animations` element of a screen turned into
// tweens of the screen's children on the handler's own clock (see IAnimationHandler).
class AnimationHandler final : public IAnimationHandler {
public:
    explicit AnimationHandler(std::shared_ptr<IResolutionMatcher> resolutionMatcher);
    ~AnimationHandler() override;

    void initialize(platform::DisplayObjectContainer& container, const pugi::xml_node& animations) override;
    void prepare(const std::string& id) override;
    void start(const std::string& id, OnComplete onComplete = {}) override;
    bool has(const std::string& id) const override;
    void advanceTime(double time) override;
    void destroy() override;

    // The animation of that id, or null.
    std::shared_ptr<const Animation> animation(const std::string& id) const;

private:
    ILogger& logger();

    std::shared_ptr<IResolutionMatcher> _resolutionMatcher;
    std::shared_ptr<platform::AnimationClock> _clock;
    std::map<std::string, std::shared_ptr<Animation>, std::less<>> _animations;
    std::shared_ptr<ILogger> _logger;
};

}  // namespace quintavo
