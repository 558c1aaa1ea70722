/*
 * Parses an SVG text once into a shared module and builds node trees from it on request. Loading
 * checks the root element, finds the prefix of the art's own attributes, indexes elements by id
 * and collects the symbols, so the module is filled before a document object exists. createSymbol
 * then only looks up the stored element and runs a new parser on it.
 */
#include "platform/art/ArtDocument.hpp"

#include <atomic>
#include <fstream>
#include <sstream>

#include "platform/art/ArtError.hpp"
#include "platform/art/ArtModule.hpp"
#include "platform/art/ArtParser.hpp"

namespace quintavo::platform {

namespace {

uint64_t nextSerial() {
    static uint64_t serial = 0;
    return ++serial;
}

// The prefix bound to the art namespace on the root element; "art:" when the document binds none.
std::string artPrefixOf(const pugi::xml_node& root) {
    for (const pugi::xml_attribute& attribute : root.attributes()) {
        const std::string_view name = attribute.name();
        if (name.starts_with("xmlns:") && std::string_view(attribute.value()) == ArtDocument::NAMESPACE) {
            // Cuts the 6 characters of "xmlns:" and puts the colon at the end, so xmlns:q gives
            // "q:", ready to join to an attribute name.
            return std::string(name.substr(6)) + ":";
        }
    }
    return "art:";
}

// Goes depth first in document order, a parent before its children; the starting node's own id is
// not entered. The stored handles point into the module's document, so they hold only while the
// module lives.
void indexIds(const pugi::xml_node& node, ArtModule& module) {
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        if (const pugi::xml_attribute id = child.attribute("id")) module.elementsById.emplace(id.value(), child);
        indexIds(child, module);
    }
}

}  // namespace

std::shared_ptr<ArtDocument> ArtDocument::loadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ArtError("Unable to read the art document '" + path + "'");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw ArtError("Unable to read the art document '" + path + "'");
    return loadString(text.str(), path);
}

std::shared_ptr<ArtDocument> ArtDocument::loadString(std::string_view text, const std::string& origin) {
    auto module = std::make_shared<ArtModule>();
    module->serial = nextSerial();
    module->origin = origin;
    // load_buffer works on its own copy, so text may go away once this returns.
    const pugi::xml_parse_result parsed = module->document.load_buffer(text.data(), text.size());
    if (!parsed) {
        throw ArtError("The art document '" + origin + "' is not well-formed XML: " + parsed.description() +
                       " at offset " + std::to_string(parsed.offset));
    }
    const pugi::xml_node root = module->document.document_element();
    if (svgLocalName(root) != "svg") throw ArtError("The art document '" + origin + "' is not an SVG document");

    module->artPrefix = artPrefixOf(root);
    indexIds(root, *module);
    // Several defs blocks directly under the root are all read, but a nested one is not.
    for (const pugi::xml_node& defs : root.children()) {
        if (defs.type() != pugi::node_element || svgLocalName(defs) != "defs") continue;
        for (const pugi::xml_node& symbol : defs.children()) {
            const pugi::xml_attribute id = symbol.attribute("id");
            if (symbol.type() != pugi::node_element || svgLocalName(symbol) != "g" || !id) continue;
            // The first symbol of an id wins: with two groups called hero, the second is neither
            // stored nor listed, so the name list has no duplicates.
            if (module->symbols.emplace(id.value(), symbol).second) module->symbolNames.emplace_back(id.value());
        }
    }
    return std::shared_ptr<ArtDocument>(new ArtDocument(std::move(module)));
}

const std::string& ArtDocument::origin() const { return _module->origin; }

bool ArtDocument::hasSymbol(const std::string& name) const { return _module->symbols.contains(name); }

const std::vector<std::string>& ArtDocument::symbolNames() const { return _module->symbolNames; }

std::shared_ptr<ArtNode> ArtDocument::createSymbol(const std::string& name) const {
    const auto found = _module->symbols.find(name);
    if (found == _module->symbols.end()) return nullptr;
    return ArtParser(_module).parseSymbol(found->second);
}

}  // namespace quintavo::platform
