#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include <pugixml.hpp>

#include "platform/animation/AnimationClock.hpp"
#include "platform/animation/IAdvanceable.hpp"
#include "platform/animation/ITweenTarget.hpp"

namespace quintavo::platform {
class DisplayObjectContainer;
class TextField;
}  // namespace quintavo::platform

namespace quintavo {

class ILogger;

// Counts a score up from 0 on a text field with "easeOut", "." every three digits. The element
// `highScoreAnim` names the field (`name`, a dotted path in the holder) and the pace: the duration
// is the score divided by `speedPerSecond`, kept within `minSecs` and `maxSecs`. It runs on its own
// clock, which its owner advances; `currentScore` can be tweened by that name.
class ScoreTextAnimation final : public platform::IAdvanceable,
                                 public platform::ITweenTarget,
                                 public std::enable_shared_from_this<ScoreTextAnimation> {
public:
    static constexpr const char* CURRENT_SCORE = "currentScore";

    static std::shared_ptr<ScoreTextAnimation> create(const platform::DisplayObjectContainer& holder, double scoreToGo,
                                                      const pugi::xml_node& xml);
    ~ScoreTextAnimation() override;

    double currentScore() const { return _currentScore; }
    // Shows the score in the text field.
    void setCurrentScore(double score);
    // The duration the count-up was given, in seconds.
    double duration() const { return _duration; }

    void advanceTime(double time) override;
    std::optional<platform::TweenProperty> tweenProperty(std::string_view name) override;
    // Stops the count-up where it stands.
    void destroy();

    // The count-up's duration for a score and its pace. A speed that is not a positive number
    // (a missing attribute reads as 0) gives the longest duration rather than none.
    static double durationFor(double scoreToGo, double speedPerSecond, double minSecs, double maxSecs,
                              double* unclamped = nullptr);

private:
    ScoreTextAnimation();
    void start(const platform::DisplayObjectContainer& holder, double scoreToGo, const pugi::xml_node& xml);

    std::shared_ptr<ILogger> _logger;
    std::shared_ptr<platform::TextField> _textField;
    platform::AnimationClock _clock;
    double _currentScore = 0;
    double _duration = 0;
};

}  // namespace quintavo
