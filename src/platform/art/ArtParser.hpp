#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "platform/art/ArtModule.hpp"
#include "platform/art/ArtNode.hpp"

namespace quintavo::platform {

// Turns the XML of a symbol into a new tree of nodes: groups into containers and frame clips,
// <use> into copies of what it names, text elements with a box into text fields and every other
// drawing element into a shape. Inherited presentation properties are resolved on the way.
//
// The art is edited by hand, and a <use> copies what it names: a symbol whose tree would nest
// deeper than MAX_DEPTH or hold more than MAX_NODES nodes once its copies are made is not made.
class ArtParser final {
public:
    static constexpr int MAX_DEPTH = 128;
    static constexpr size_t MAX_NODES = 100000;

    explicit ArtParser(std::shared_ptr<const ArtModule> module) : _module(std::move(module)) {}

    // The symbol's tree; null, with a warning naming the limit, for one beyond the limits.
    std::shared_ptr<ArtNode> parseSymbol(const pugi::xml_node& group);

private:
    // Counts the element against the limits; false once one is passed (the rest of the symbol is skipped).
    bool enter();
    std::shared_ptr<ArtNode> parseElement(const pugi::xml_node& element, const ArtStyle& inherited);
    std::shared_ptr<ArtNode> parseNode(const pugi::xml_node& element, std::string_view name, const ArtStyle& inherited);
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
    int _depth = 0;
    size_t _nodes = 0;
    std::string _beyondLimit;  // which limit the symbol passed; empty while within them
};

// The element's local name without an "svg:" prefix; empty for elements of other namespaces.
std::string_view svgLocalName(const pugi::xml_node& element);

}  // namespace quintavo::platform
