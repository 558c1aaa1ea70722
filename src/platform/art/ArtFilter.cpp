/*
 * Reduces an SVG filter element to a blur, a drop shadow or Other, and works out how much extra
 * room the result needs. fromElement tries the simplest shape first and falls through to the next,
 * ending with Other. Shadow offsets are stored as a length and an angle, and margins turns them
 * back into across and down.
 */
#include "platform/art/ArtFilter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string_view>

#include "platform/art/ArtParsing.hpp"
#include "platform/art/ArtStyle.hpp"

namespace quintavo::platform {

namespace {

// A Gaussian's visible reach: three standard deviations.
constexpr double BLUR_REACH = 3;

void readDeviation(const pugi::xml_node& primitive, double& x, double& y) {
    const std::optional<std::vector<double>> v = parseNumberList(primitive.attribute("stdDeviation").value());
    // Nothing usable leaves the caller's values alone, which keeps the feDropShadow default. One
    // number counts for both directions, and a negative one becomes 0.
    if (!v || v->empty()) return;
    x = std::max(0.0, (*v)[0]);
    y = std::max(0.0, v->size() > 1 ? (*v)[1] : (*v)[0]);
}

void readFlood(const pugi::xml_node& primitive, ArtFilter& filter) {
    const ArtStyle style = ArtStyle::fromElement(primitive);
    if (auto color = style.get("flood-color")) filter.color = parseColor(*color).value_or(0);
    if (auto opacity = style.get("flood-opacity")) filter.alpha = parseLength(*opacity).value_or(1);
}

double attributeNumber(const pugi::xml_node& node, const char* name, double fallback) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return fallback;
    return parseLength(attribute.value()).value_or(fallback);
}

void setOffset(ArtFilter& filter, double dx, double dy) {
    filter.distance = std::hypot(dx, dy);
    // dx 3 and dy 4 give distance 5 and about 53.13 degrees. A zero offset has no direction, so 45
    // is used, and a distance set later moves the shadow equally right and down.
    filter.angle = filter.distance == 0 ? 45 : std::atan2(dy, dx) * 180 / std::numbers::pi;
}

}  // namespace

double ArtFilter::offsetX() const { return distance * std::cos(angle * std::numbers::pi / 180); }
double ArtFilter::offsetY() const { return distance * std::sin(angle * std::numbers::pi / 180); }

ArtFilter::Margins ArtFilter::margins() const {
    if (type == Type::Other) return {};
    const double reachX = BLUR_REACH * blurX;
    const double reachY = BLUR_REACH * blurY;
    if (type == Type::Blur) return {reachX, reachY, reachX, reachY};
    const double dx = offsetX();
    const double dy = offsetY();
    // The offset shifts the blurred copy: with blurX 4 and dx 6, the reach of 12 becomes 6 on the
    // left and 18 on the right. A shadow moved further than its reach needs no room on the side it
    // left, hence the floor at 0.
    return {std::max(0.0, reachX - dx), std::max(0.0, reachY - dy), std::max(0.0, reachX + dx),
            std::max(0.0, reachY + dy)};
}

ArtFilter ArtFilter::fromElement(const pugi::xml_node& element, const std::string& id) {
    std::set<std::string_view> kinds;
    int count = 0;
    for (const pugi::xml_node& primitive : element.children()) {
        if (primitive.type() != pugi::node_element) continue;
        kinds.insert(primitive.name());
        // The set drops repeats, so the count is what tells one blur from two in a row.
        ++count;
    }
    ArtFilter filter;
    filter.elementId = id;
    if (count == 1 && kinds.contains("feGaussianBlur")) {
        const pugi::xml_node blur = element.child("feGaussianBlur");
        const std::string_view in = blur.attribute("in").value();
        // A blur of another input, such as SourceAlpha, does not blur the picture itself; alone it
        // fails the shadow tests below and ends as Other.
        if (in.empty() || in == "SourceGraphic") {
            filter.type = Type::Blur;
            readDeviation(blur, filter.blurX, filter.blurY);
            return filter;
        }
    }
    if (count == 1 && kinds.contains("feDropShadow")) {
        const pugi::xml_node shadow = element.child("feDropShadow");
        filter.type = Type::DropShadow;
        filter.blurX = filter.blurY = 2;  // the defaults of feDropShadow
        readDeviation(shadow, filter.blurX, filter.blurY);
        readFlood(shadow, filter);
        setOffset(filter, attributeNumber(shadow, "dx", 2), attributeNumber(shadow, "dy", 2));
        return filter;
    }
    static const std::set<std::string_view> shadowChain = {"feGaussianBlur", "feOffset", "feFlood", "feComposite",
                                                           "feMerge", "feBlend"};
    const bool chainOnly = std::all_of(kinds.begin(), kinds.end(), [](std::string_view k) { return shadowChain.contains(k); });
    // A chain needs a step that lays the shadow over something. This also turns away an empty
    // filter, for which all_of is true.
    const bool laidOver = kinds.contains("feMerge") || kinds.contains("feComposite") || kinds.contains("feBlend");
    if (chainOnly && laidOver && (kinds.contains("feOffset") || kinds.contains("feFlood"))) {
        filter.type = Type::DropShadow;
        if (const pugi::xml_node blur = element.child("feGaussianBlur")) readDeviation(blur, filter.blurX, filter.blurY);
        if (const pugi::xml_node flood = element.child("feFlood")) readFlood(flood, filter);
        // Without an feOffset this is a null node, whose missing attributes fall back to 0, so the
        // shadow lies straight beneath the drawing.
        const pugi::xml_node offset = element.child("feOffset");
        setOffset(filter, attributeNumber(offset, "dx", 0), attributeNumber(offset, "dy", 0));
        return filter;
    }
    filter.type = Type::Other;
    return filter;
}

}  // namespace quintavo::platform
