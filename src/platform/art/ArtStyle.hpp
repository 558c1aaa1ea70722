#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

namespace quintavo::platform {

// The presentation properties of an element (fill, stroke, font-family, clip-path, ...) from its
// presentation attributes and its style attribute, in the order first seen. The runtime resolves
// inheritance once when it reads the art: every drawing carries the inherited properties it was
// drawn with, so a node looks the same wherever it is moved.
class ArtStyle {
public:
    using Property = std::pair<std::string, std::string>;

    // The element's presentation attributes, then its style attribute, which wins.
    static ArtStyle fromElement(const pugi::xml_node& element);

    static bool isProperty(std::string_view name);
    static bool isInherited(std::string_view name);

    void set(const std::string& name, const std::string& value);
    std::optional<std::string> get(std::string_view name) const;
    void erase(std::string_view name);
    bool empty() const { return _properties.empty(); }
    const std::vector<Property>& properties() const { return _properties; }

    // The properties that children inherit, or the others.
    ArtStyle inheritedPart() const;
    ArtStyle ownPart() const;
    // These properties over the inherited ones.
    ArtStyle over(const ArtStyle& inherited) const;
    // A text naming the whole set, for caches.
    std::string key() const;

private:
    std::vector<Property> _properties;
};

}  // namespace quintavo::platform
