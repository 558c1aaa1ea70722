#pragma once

#include <memory>
#include <set>

#include <pugixml.hpp>

#include "platform/art/ArtModule.hpp"
#include "platform/art/ArtNode.hpp"

namespace quintavo::platform {

// Turns the XML of a symbol into a new tree of nodes: groups into containers and frame clips,
// <use> into copies of what it names, text elements with a box into text fields and every other
// drawing element into a shape. Inherited presentation properties are resolved on the way.
class ArtParser final {
public:
    explicit ArtParser(std::shared_ptr<const ArtModule> module) : _module(std::move(module)) {}

    std::shared_ptr<ArtNode> parseSymbol(const pugi::xml_node& group);

private:
    std::shared_ptr<ArtNode> parseElement(const pugi::xml_node& element, const ArtStyle& inherited);
    std::shared_ptr<ArtNode> parseUse(const pugi::xml_node& use, const ArtStyle& inherited);
    std::shared_ptr<ArtNode> parseGroup(const pugi::xml_node& group, const ArtStyle& style, const ArtStyle& inherited);
    std::shared_ptr<ArtNode> parseClip(const pugi::xml_node& group, const ArtStyle& style, const ArtStyle& inherited);
    std::shared_ptr<ArtNode> parseTextField(const pugi::xml_node& text, const ArtStyle& style, const ArtStyle& inherited);
    std::shared_ptr<ArtNode> parseShape(const pugi::xml_node& element, const ArtStyle& style, const ArtStyle& inherited);

    // Takes opacity, visibility, display and filter out of the style onto the node.
    void applyNodeProperties(ArtNode& node, const pugi::xml_node& element, ArtStyle& style);
    std::vector<ArtFilter> readFilters(const std::string& value);
    Matrix readTransform(const pugi::xml_node& element) const;
    std::string artAttribute(const pugi::xml_node& element, const char* name) const;

    std::shared_ptr<const ArtModule> _module;
    std::set<const void*> _inProgress;
};

// The element's local name without an "svg:" prefix; empty for elements of other namespaces.
std::string_view svgLocalName(const pugi::xml_node& element);

}  // namespace quintavo::platform
