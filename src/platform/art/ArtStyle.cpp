/*
 * Collects presentation properties as an ordered list of name and value pairs and resolves
 * inheritance on it. fromElement fills the list from one element, over lays it on what the parent
 * passed down, and inheritedPart and ownPart split the result into what goes to children and what
 * stays with the element. The two name tables decide both what counts as a property and on which
 * side of that split it falls.
 */
#include "platform/art/ArtStyle.hpp"

#include <algorithm>
#include <array>

#include "platform/art/ArtParsing.hpp"

namespace quintavo::platform {

namespace {

// The size in the type must match the number of names: too few would leave empty entries at the
// end, and an empty name would then pass as a property.
constexpr std::array<std::string_view, 42> INHERITED = {
    "clip-rule",       "color",           "color-interpolation", "color-interpolation-filters", "color-rendering",
    "cursor",          "direction",       "dominant-baseline",   "fill",                        "fill-opacity",
    "fill-rule",       "font",            "font-family",         "font-size",                   "font-size-adjust",
    "font-stretch",    "font-style",      "font-variant",        "font-weight",                 "glyph-orientation-horizontal",
    "glyph-orientation-vertical", "image-rendering", "letter-spacing", "marker", "marker-end",
    "marker-mid",      "marker-start",    "paint-order",         "pointer-events",              "shape-rendering",
    "stroke",          "stroke-dasharray", "stroke-dashoffset",  "stroke-linecap",              "stroke-linejoin",
    "stroke-miterlimit", "stroke-opacity", "stroke-width",       "text-anchor",                 "text-rendering",
    "word-spacing",    "writing-mode",
};

// visibility stands here, so inheritedPart does not hand it to children. A name found in neither
// table is not a property, yet ownPart keeps it if a style attribute set it.
constexpr std::array<std::string_view, 20> NOT_INHERITED = {
    "alignment-baseline", "baseline-shift", "clip",          "clip-path",      "display",
    "enable-background",  "filter",         "flood-color",   "flood-opacity",  "isolation",
    "lighting-color",     "mask",           "mix-blend-mode", "opacity",       "overflow",
    "stop-color",         "stop-opacity",   "text-decoration", "unicode-bidi", "visibility",
};

bool contains(const auto& list, std::string_view name) { return std::find(list.begin(), list.end(), name) != list.end(); }

}  // namespace

bool ArtStyle::isInherited(std::string_view name) { return contains(INHERITED, name); }

bool ArtStyle::isProperty(std::string_view name) { return isInherited(name) || contains(NOT_INHERITED, name); }

ArtStyle ArtStyle::fromElement(const pugi::xml_node& element) {
    ArtStyle style;
    // Attributes go in first so that declarations of the style attribute replace them through set.
    for (const pugi::xml_attribute& attribute : element.attributes()) {
        if (isProperty(attribute.name())) style.set(attribute.name(), std::string(trimmed(attribute.value())));
    }
    const std::string_view declarations = element.attribute("style").value();
    size_t pos = 0;
    while (pos < declarations.size()) {
        size_t end = declarations.find(';', pos);
        if (end == std::string_view::npos) end = declarations.size();
        const std::string_view declaration = declarations.substr(pos, end - pos);
        // Only the first colon splits, so further colons stay in the value.
        const size_t colon = declaration.find(':');
        if (colon != std::string_view::npos) {
            const std::string_view name = trimmed(declaration.substr(0, colon));
            std::string_view value = trimmed(declaration.substr(colon + 1));
            // The marker is 10 characters long; "blue !important" becomes "blue" after the second
            // trim. It gives no extra priority here: the later declaration wins.
            if (value.ends_with("!important")) value = trimmed(value.substr(0, value.size() - 10));
            // Names from the style attribute are not checked against the tables. A declaration
            // without a value is skipped, so an earlier value of that property stays.
            if (!name.empty() && !value.empty()) style.set(std::string(name), std::string(value));
        }
        pos = end + 1;
    }
    return style;
}

// A known property is changed in place and keeps its position, so names stay unique and the order
// stays that of first appearance.
void ArtStyle::set(const std::string& name, const std::string& value) {
    for (Property& property : _properties) {
        if (property.first == name) {
            property.second = value;
            return;
        }
    }
    _properties.emplace_back(name, value);
}

std::optional<std::string> ArtStyle::get(std::string_view name) const {
    for (const Property& property : _properties) {
        if (property.first == name) return property.second;
    }
    return std::nullopt;
}

void ArtStyle::erase(std::string_view name) {
    std::erase_if(_properties, [&](const Property& p) { return p.first == name; });
}

ArtStyle ArtStyle::inheritedPart() const {
    ArtStyle part;
    for (const Property& p : _properties) {
        if (isInherited(p.first)) part._properties.push_back(p);
    }
    return part;
}

ArtStyle ArtStyle::ownPart() const {
    ArtStyle part;
    for (const Property& p : _properties) {
        if (!isInherited(p.first)) part._properties.push_back(p);
    }
    return part;
}

// A value of "inherit" is not copied, so the inherited value stays. With fill red passed down,
// "fill: inherit; stroke: blue" gives fill red and stroke blue; if nothing was passed down, the
// property is absent from the result.
ArtStyle ArtStyle::over(const ArtStyle& inherited) const {
    ArtStyle merged = inherited;
    for (const Property& p : _properties) {
        if (p.second != "inherit") merged.set(p.first, p.second);
    }
    return merged;
}

// The order counts: the same properties set in another order give another key.
std::string ArtStyle::key() const {
    std::string text;
    for (const Property& p : _properties) text += p.first + ':' + p.second + ';';
    return text;
}

}  // namespace quintavo::platform
