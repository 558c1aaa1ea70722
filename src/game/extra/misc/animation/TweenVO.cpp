/*
 * Turns one tween element into plain numbers, so that playing it needs no layout text. The target
 * is found first, because the start and end expressions may depend on its size or on a property's
 * present value. What is not a keyword ends up as a number, and bad text there is logged and
 * counts as 0 instead of stopping the read.
 */
#include "game/extra/misc/animation/TweenVO.hpp"

#include <cmath>
#include <cstdlib>

#include "AppSettings.hpp"
#include "game/helpers/Helpers.hpp"
#include "loggers/ILogger.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

namespace quintavo {

namespace {

// A property that the target does not offer for tweening counts as 0.
double propertyValue(platform::DisplayObject& target, std::string_view property) {
    const auto access = target.tweenProperty(property);
    return access ? access->get() : 0.0;
}

bool mentionsSize(std::string_view text) {
    return text.find(TweenVO::WIDTH) != std::string_view::npos || text.find(TweenVO::HEIGHT) != std::string_view::npos;
}

// The size words must match exactly, without surrounding spaces; other text is read as a number.
double operand(std::string_view text, platform::DisplayObject& target, ILogger& logger) {
    if (text == TweenVO::WIDTH) return target.width();
    if (text == TweenVO::HEIGHT) return target.height();
    return TweenVO::readNumber(text, logger);
}

}  // namespace

double TweenVO::readNumber(std::string_view text, ILogger& logger) {
    size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return 0;
    const size_t last = text.find_last_not_of(" \t\r\n");
    const std::string trimmed(text.substr(first, last - first + 1));
    char* end = nullptr;
    const double value = std::strtod(trimmed.c_str(), &end);
    // strtod stops at the first character it cannot use, so "12px" is refused here. It also
    // accepts "inf" and "nan", which the finite test keeps out of the tween values.
    if (end != trimmed.c_str() + trimmed.size() || !std::isfinite(value)) {
        logger.warning("The number '" + std::string(text) + "' cannot be read; 0 is used");
        return 0;
    }
    return value;
}

double TweenVO::evaluate(std::string_view expression, platform::DisplayObject& target, std::string_view property,
                         ILogger& logger) {
    if (expression == INITIAL) return propertyValue(target, property);
    if (expression == APP_WIDTH) return AppSettings::SCREEN_WIDTH;
    if (expression == APP_HEIGHT) return AppSettings::SCREEN_HEIGHT;
    if (expression == WIDTH || expression == HEIGHT) return operand(expression, target, logger);
    // An empty expression leaves here as 0, so front() below has at least one character to read.
    if (!mentionsSize(expression)) return readNumber(expression, logger);

    // A sign, then two operands joined by "*"; operands past the second are ignored.
    const double sign = expression.front() == '+' ? 1.0 : -1.0;
    const std::string_view operands = expression.substr(1);
    const size_t star = operands.find('*');
    double product = operand(operands.substr(0, star), target, logger);
    if (star != std::string_view::npos) {
        const std::string_view second = operands.substr(star + 1);
        product *= operand(second.substr(0, second.find('*')), target, logger);
    }
    // Relative to the property's present value: with x at 30 and a width of 200, "+width*0.5"
    // gives 30 + 200 * 0.5 = 130 for x, and "-width" gives -170.
    return propertyValue(target, property) + sign * product;
}

TweenVO TweenVO::read(const pugi::xml_node& tween, platform::DisplayObjectContainer& container,
                      const std::vector<std::string>& props, double scaleXY, ILogger& logger) {
    TweenVO vo;
    const std::string targetName = tween.attribute("target").as_string();
    const std::shared_ptr<platform::DisplayObject> target =
        targetName == THIS ? container.sharedFromThis() : Helpers::getChildByName(container, targetName);
    if (!target) {
        vo.damaged = true;
        return vo;
    }
    vo.target = target;
    vo.duration = readNumber(tween.attribute("duration").as_string(), logger);
    // Only the duration is scaled, not the delay: 2 with a scaleXY of 1.5 becomes 3.
    if (std::string_view(tween.attribute("scaleByApp").as_string()) == "true") vo.duration *= scaleXY;
    vo.transition = platform::Transitions::resolve(tween.attribute("transition").as_string());
    vo.delay = readNumber(tween.attribute("delay").as_string(), logger);
    for (const std::string& name : props) {
        const pugi::xml_node data = tween.find_child_by_attribute("data", "id", name.c_str());
        // A property without a data element gets no entry at all, so the tween leaves it alone
        // instead of driving it to 0.
        if (!data) continue;
        TweenObj values;
        values.start = evaluate(data.attribute("start").as_string(), *target, name, logger);
        values.end = evaluate(data.attribute("end").as_string(), *target, name, logger);
        vo.props.push_back(Property{name, values});
    }
    return vo;
}

}  // namespace quintavo
