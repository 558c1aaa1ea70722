#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/ArtNode.hpp"

namespace quintavo::platform {

struct ArtModule;

// An SVG art document: its symbols (the <g id="NAME"> elements directly inside the top-level
// <defs>) can be made by name, each time as a new tree of nodes that can be changed on its own.
class ArtDocument final {
public:
    // The XML namespace of the art's own attributes (instance names, frame clips, text fields).
    static constexpr const char* NAMESPACE = "urn:quintavo:art";

    // Both throw ArtError when the text cannot be read, is no SVG document, or holds what the
    // renderer refuses (a repeated attribute, bytes that are no UTF-8, nesting deeper than 256
    // elements), the reason in its message: a document that loads can be drawn.
    static std::shared_ptr<ArtDocument> loadFile(const std::string& path);
    static std::shared_ptr<ArtDocument> loadString(std::string_view text, const std::string& origin);

    const std::string& origin() const;
    bool hasSymbol(const std::string& name) const;
    // The symbol names in document order.
    const std::vector<std::string>& symbolNames() const;
    // A new instance of the symbol; null when the document has no symbol of that name.
    std::shared_ptr<ArtNode> createSymbol(const std::string& name) const;

private:
    explicit ArtDocument(std::shared_ptr<ArtModule> module) : _module(std::move(module)) {}
    std::shared_ptr<ArtModule> _module;
};

}  // namespace quintavo::platform
