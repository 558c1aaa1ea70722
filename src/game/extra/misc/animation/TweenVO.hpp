#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "game/extra/misc/animation/TweenObj.hpp"
#include "platform/animation/Transitions.hpp"

namespace quintavo {

class ILogger;
namespace platform {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform

// One `tween` element of an animation, read against its target once: the target, the timing and,
// per animated property in the `props` order, its start and end values.
struct TweenVO {
    static constexpr const char* THIS = "__this__";
    static constexpr const char* INITIAL = "__initial__";
    static constexpr const char* WIDTH = "width";
    static constexpr const char* HEIGHT = "height";
    static constexpr const char* APP_WIDTH = "__APP_WIDTH__";
    static constexpr const char* APP_HEIGHT = "__APP_HEIGHT__";

    struct Property {
        std::string name;
        TweenObj values;
    };

    std::weak_ptr<platform::DisplayObject> target;
    double duration = 0;
    std::string transition = platform::Transitions::LINEAR;
    double delay = 0;
    std::vector<Property> props;
    bool damaged = false;

    // The tween of the element; damaged (and nothing more read) when its target is not found.
    // `props` are the property names the handler animates; scaleXY multiplies the duration of a
    // "scaleByApp" tween.
    static TweenVO read(const pugi::xml_node& tween, platform::DisplayObjectContainer& container,
                        const std::vector<std::string>& props, double scaleXY, ILogger& logger);

    // The value of a start or end expression for the property of the target, as it is now.
    static double evaluate(std::string_view expression, platform::DisplayObject& target, std::string_view property,
                           ILogger& logger);
    // A decimal number of the layout file: empty reads 0; a text that is not a number reads 0 and is
    // logged at WARNING.
    static double readNumber(std::string_view text, ILogger& logger);
};

}  // namespace quintavo
