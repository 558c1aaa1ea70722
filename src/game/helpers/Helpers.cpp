/*
 * Static helpers around the display tree: walking it to adjust nodes, finding children by path,
 * building backgrounds and scale-9 images, and turning scores into text. The tree-wide changes
 * share one recursive walk, and rounding shares one rule. Apart from the kept results of
 * getRealName, no state stays here between calls.
 */
#include "game/helpers/Helpers.hpp"

#include "platform/display/Stage.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "AppConsts.hpp"
#include "AppSettings.hpp"
#include "Quintavo.hpp"
#include "errors/KelvornError.hpp"
#include "loggers/LoggerFactory.hpp"
#include "platform/art/ArtBitmap.hpp"
#include "platform/art/ArtShapeLayer.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Scale9Image.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/Texture.hpp"
#include "platform/native/NativeLayer.hpp"

namespace quintavo {

namespace {

using platform::DisplayObject;
using platform::DisplayObjectContainer;

constexpr const char* LOGGER_NAME = "Helpers";
constexpr double TUTORIAL_RADIUS_DIVISOR = 4.25;

// Halves go up for negative values too: -2.5 becomes -2, where std::round would give -3.
double roundHalfUp(double value) { return std::floor(value + 0.5); }

// The number of characters of a UTF-8 text (continuation bytes are not counted).
size_t characterCount(const std::string& text) {
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Visits the object before its children, and reads the child list only after the visit, so
// children changed by a visit to their parent are seen in their new state.
template <typename Visit>
void walk(DisplayObject& object, Visit&& visit) {
    visit(object);
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) {
        // A copy: a visit must not invalidate the walk.
        const auto children = container->children();
        for (const auto& child : children) walk(*child, visit);
    }
}

}  // namespace

// Throwing here makes any attempt to create an instance fail at run time.
Helpers::Helpers() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

void Helpers::recursiveForceCoordonatesToInteger(DisplayObject& object) {
    walk(object, [](DisplayObject& node) {
        node.setPosition(static_cast<float>(roundHalfUp(node.x())), static_cast<float>(roundHalfUp(node.y())));
    });
}

void Helpers::recursiveBatchTextFields(DisplayObject& object) {
    walk(object, [](DisplayObject& node) {
        if (auto* field = dynamic_cast<platform::TextField*>(&node)) {
            // Counts characters, not bytes, so that accented letters do not use up the limit
            // faster.
            const size_t length = characterCount(field->text());
            field->setBatchable(length > 0 && length <= MAX_BATCHED_TEXT_LENGTH);
        }
    });
}

platform::Point Helpers::getInternalMousePositionIn(const DisplayObject& object) {
    // The GPU layer's viewport covers the screen at scale 1, so the native stage's pointer position
    // is also a position in the GPU tree's root space.
    // An object on the GPU stage reads the stage's own pointer channel, which the same pointer feeds.
    platform::Point pointer;
    if (const platform::Stage* stage = object.stage()) {
        pointer = stage->pointerPosition();
    } else if (const auto nativeRoot = AppConsts::nativeRoot.lock()) {
        pointer = nativeRoot->nativeLayer().pointerPosition();
    }
    // With neither a stage nor a native root, the default-constructed point is what gets
    // converted.
    return object.globalToLocal(pointer);
}

// A name without a dot goes straight to the container, so even an empty one is simply looked up
// there. For "a.b", the first round finds "a" and makes it the parent, and the second finds "b" in
// it and returns that.
std::shared_ptr<DisplayObject> Helpers::getChildByName(const DisplayObjectContainer& container, std::string_view name) {
    if (name.find('.') == std::string_view::npos) return container.getChildByName(name);

    std::shared_ptr<DisplayObject> current;
    const DisplayObjectContainer* parent = &container;
    size_t start = 0;
    while (true) {
        const size_t dot = name.find('.', start);
        // An empty segment names nothing: looked up, it would find the first unnamed child.
        if (dot == start || start == name.size()) parent = nullptr;
        if (!parent) {
            // A middle name was missing or empty, or named something that holds no children.
            if (LoggerFactory::isInitialized()) {
                LoggerFactory::getLogger(LOGGER_NAME)
                    ->error("getChildByName(name = '" + std::string(name) + "' not found!!!");
            }
            return nullptr;
        }
        current = parent->getChildByName(name.substr(start, dot == std::string_view::npos ? dot : dot - start));
        if (dot == std::string_view::npos) return current;  // null, quietly, when only the last is missing
        // The cast gives null both for a missing child and for one that is no container, and the
        // next round reports either.
        parent = dynamic_cast<const DisplayObjectContainer*>(current.get());
        start = dot + 1;
    }
}

std::shared_ptr<platform::Quad> Helpers::createDefaultBg() {
    auto bg = platform::Quad::create(static_cast<float>(AppSettings::SCREEN_WIDTH),
                                     static_cast<float>(AppSettings::SCREEN_HEIGHT), DEFAULT_BG_TOP_COLOR);
    bg->setVertexColor(2, DEFAULT_BG_BOTTOM_COLOR);
    bg->setVertexColor(3, DEFAULT_BG_BOTTOM_COLOR);
    // The quad covers the whole screen with opaque colours, so nothing behind it has to be blended
    // in.
    bg->setBlendMode(platform::BlendMode::None);
    return bg;
}

const std::string& Helpers::getRealName(const std::string& name) {
    // Entries are never removed, and an unordered_map keeps references to its elements valid when
    // it grows, so the returned reference stays good for the rest of the run.
    static std::unordered_map<std::string, std::string> realNames;
    auto found = realNames.find(name);
    if (found == realNames.end()) {
        const size_t dot = name.rfind('.');
        found = realNames.emplace(name, dot == std::string::npos ? name : name.substr(dot + 1)).first;
    }
    return found->second;
}

std::shared_ptr<platform::Scale9Image> Helpers::createScale9Image(std::shared_ptr<platform::Texture> texture,
                                                                  double cutStartPercent) {
    if (!texture) throw KelvornError(KelvornError::ARGUMENT_INCOMPATIBLE, "Helpers.createScale9Image: no texture");
    const double width = texture->width();
    const double height = texture->height();
    // Each part is truncated on its own, so the right and bottom borders can be larger than the
    // left and top ones: a width of 90 at 0.25 starts the grid at 22 and makes it 45 wide, which
    // leaves 23 on the right.
    const platform::Rectangle grid{static_cast<float>(std::trunc(width * cutStartPercent)),
                                   static_cast<float>(std::trunc(height * cutStartPercent)),
                                   static_cast<float>(std::trunc(width * (1 - 2 * cutStartPercent))),
                                   static_cast<float>(std::trunc(height * (1 - 2 * cutStartPercent)))};
    // The texture is moved away here, so its size has to be read before this call.
    return platform::Scale9Image::create(std::move(texture), grid);
}

std::string Helpers::scoreWithSeparator(double score) {
    // NaN and the infinities are shown as 0, since converting them to an integer is undefined.
    double rounded = std::isfinite(score) ? roundHalfUp(score) : 0;
    // Beyond what an int64 holds the digits would be lost anyway: keep to its range.
    constexpr double limit = 9.2e18;
    // The limit lies inside the range of long long, which keeps both the cast and the negation
    // below from overflowing.
    rounded = std::clamp(rounded, -limit, limit);
    const auto whole = static_cast<long long>(rounded);
    const std::string digits = std::to_string(whole < 0 ? -whole : whole);
    std::string text = whole < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in where the digits left are a multiple of three: 1234567 has six left
        // at index 1 and three at index 4, giving "1.234.567". The test on i keeps "123" from
        // starting with a dot.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += '.';
        text += digits[i];
    }
    return text;
}

void Helpers::setScoreOnTextFieldWithSeparator(platform::TextField& field, double score) {
    field.setText(scoreWithSeparator(score));
}

void Helpers::createTutorialBg(const platform::Quad* overlay, const DisplayObject* interactive, bool isCircle,
                               platform::ArtBitmap& bitmap) {
    using Blend = platform::ArtShapeLayer::Blend;
    bitmap.fill(0xFFFFFF, 0);
    platform::ArtShapeLayer layer;
    if (overlay) {
        // The overlay has to be drawn before the hole, because erasing only affects what is
        // already in the layer.
        layer.drawRect(0, 0, AppSettings::SCREEN_WIDTH, AppSettings::SCREEN_HEIGHT, overlay->color(), overlay->alpha());
    }
    if (interactive) {
        const double x = interactive->x();
        const double y = interactive->y();
        const double width = interactive->width();
        const double height = interactive->height();
        if (isCircle) {
            // The object's position is the centre of the circle but the corner of the rectangle
            // below. An object of 85 by 85 gets a radius of 170 / 4.25 = 40.
            layer.drawCircle(x, y, (width + height) / TUTORIAL_RADIUS_DIVISOR, 0x000000, 1, Blend::Erase);
        } else {
            layer.drawRect(x, y, width, height, 0x000000, 1, Blend::Erase);
        }
    }
    layer.drawInto(bitmap, {}, platform::ArtQuality::Best);
}

bool Helpers::isIOS(std::string_view operatingSystemName) {
    std::string name(operatingSystemName);
    // Taking unsigned char matters, because std::tolower is undefined for negative values, which a
    // plain char may hold.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    // The device names may stand anywhere in the text, but "ios" must be the whole of it, so a
    // longer word that merely contains those letters does not match.
    return name.find("iphone") != std::string::npos || name.find("ipad") != std::string::npos ||
           name.find("ipod") != std::string::npos || name == "ios";
}

}  // namespace quintavo
