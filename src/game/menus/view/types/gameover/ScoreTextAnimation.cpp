/*
 * Runs a number from 0 up to a score and writes each step into a text field. The factory builds
 * the object and starts it; the pace read from the XML becomes a tween on a private clock, and the
 * tween reaches the field through the named property's setter. Nothing moves unless the owner
 * keeps calling advanceTime().
 */
#include "game/menus/view/types/gameover/ScoreTextAnimation.hpp"

#include <cmath>
#include <limits>

#include "game/helpers/Helpers.hpp"
#include "helpers/MathHelpers.hpp"
#include "loggers/LoggerFactory.hpp"
#include "platform/animation/Transitions.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TextField.hpp"

namespace quintavo {

namespace {

const std::string EASE_OUT = "easeOut";

}  // namespace

std::shared_ptr<ScoreTextAnimation> ScoreTextAnimation::create(const platform::DisplayObjectContainer& holder,
                                                                double scoreToGo, const pugi::xml_node& xml) {
    auto animation = std::shared_ptr<ScoreTextAnimation>(new ScoreTextAnimation());
    // Started here and not in the constructor, because start() calls shared_from_this(), which
    // works only once a shared_ptr owns the object.
    animation->start(holder, scoreToGo, xml);
    return animation;
}

ScoreTextAnimation::ScoreTextAnimation() : _logger(LoggerFactory::getLogger("ScoreTextAnimation")) {}

ScoreTextAnimation::~ScoreTextAnimation() = default;

double ScoreTextAnimation::durationFor(double scoreToGo, double speedPerSecond, double minSecs, double maxSecs,
                                       double* unclamped) {
    // With 500 points at 100 per second and limits of 1 and 3, the speed gives 5 seconds and the
    // clamp 3. A speed of 0 gives infinity, which the clamp brings down to maxSecs; a NaN score
    // skips the clamp and takes maxSecs directly.
    const double bySpeed = speedPerSecond > 0 ? scoreToGo / speedPerSecond : std::numeric_limits<double>::infinity();
    if (unclamped != nullptr) *unclamped = bySpeed;
    return std::isnan(bySpeed) ? maxSecs : MathHelpers::clamp(bySpeed, minSecs, maxSecs);
}

void ScoreTextAnimation::start(const platform::DisplayObjectContainer& holder, double scoreToGo,
                               const pugi::xml_node& xml) {
    const std::string name = xml.attribute("name").as_string();
    _textField = std::dynamic_pointer_cast<platform::TextField>(Helpers::getChildByName(holder, name));
    // A missing field is only logged: the count still runs, and setCurrentScore() skips the
    // drawing.
    if (_textField) _textField->setHAlign(platform::HAlign::Center);
    else _logger->error("The score text field '" + name + "' not found!!!");
    setCurrentScore(0);
    double bySpeed = 0;
    _duration = durationFor(scoreToGo, xml.attribute("speedPerSecond").as_double(0), xml.attribute("minSecs").as_double(0),
                            xml.attribute("maxSecs").as_double(0), &bySpeed);
    // The animation is its own tween target, so each step passes through setCurrentScore() and
    // redraws the field.
    _clock.tween(shared_from_this(), _duration, EASE_OUT)->animate(CURRENT_SCORE, scoreToGo);
    _logger->debug("durationBySpeed= ", bySpeed, " , realDuration= ", _duration);
}

void ScoreTextAnimation::setCurrentScore(double score) {
    _currentScore = score;
    if (_textField) Helpers::setScoreOnTextFieldWithSeparator(*_textField, score);
}

void ScoreTextAnimation::advanceTime(double time) { _clock.advanceTime(time); }

std::optional<platform::TweenProperty> ScoreTextAnimation::tweenProperty(std::string_view name) {
    if (name != CURRENT_SCORE) return std::nullopt;
    return platform::TweenProperty{[this] { return _currentScore; }, [this](double value) { setCurrentScore(value); }};
}

void ScoreTextAnimation::destroy() { _clock.purge(); }

}  // namespace quintavo
