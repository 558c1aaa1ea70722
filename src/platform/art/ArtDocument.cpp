#include "platform/art/ArtDocument.hpp"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <limits>
#include <mutex>
#include <sstream>
#include <vector>

#include <libxml/parser.h>
#include <libxml/globals.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlerror.h>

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

// Walks the elements in document order with a stack of its own, so any nesting is safe.
void indexIds(const pugi::xml_node& root, ArtModule& module) {
    std::vector<pugi::xml_node> pending{root.last_child()};
    while (!pending.empty()) {
        pugi::xml_node node = pending.back();
        pending.pop_back();
        if (!node) continue;
        pending.push_back(node.previous_sibling());
        if (node.type() != pugi::node_element) continue;
        if (const pugi::xml_attribute id = node.attribute("id")) module.elementsById.emplace(id.value(), node);
        pending.push_back(node.last_child());
    }
}

// Collects the first problem libxml2 reports on this thread while it lives, whichever part of
// libxml2 reports it (the encoding converters report without their parser).
class FirstXmlProblem {
public:
    FirstXmlProblem() : _previous(xmlStructuredError), _previousContext(xmlStructuredErrorContext) {
        xmlSetStructuredErrorFunc(this, [](void* self, xmlErrorPtr error) {
            static_cast<FirstXmlProblem*>(self)->take(*error);
        });
    }
    ~FirstXmlProblem() { xmlSetStructuredErrorFunc(_previousContext, _previous); }
    FirstXmlProblem(const FirstXmlProblem&) = delete;
    FirstXmlProblem& operator=(const FirstXmlProblem&) = delete;

    const std::string& text() const { return _text; }

private:
    void take(const xmlError& error) {
        if (!_text.empty() || error.level < XML_ERR_WARNING) return;
        std::string message = error.message ? error.message : "unknown error";
        message.erase(std::find(message.begin(), message.end(), '\n'), message.end());
        _text = message + " (line " + std::to_string(error.line) + ")";
    }

    xmlStructuredErrorFunc _previous;
    void* _previousContext;
    std::string _text;
};

// The first problem libxml2, which librsvg reads SVG with, finds in the text, with the same options
// (no network, no raised limits); empty when it reads it. librsvg refuses a picture on any problem
// its reader reports, a warning such as a relative namespace URI included. pugixml accepts more
// (a repeated attribute, bytes that are no UTF-8, an undeclared namespace prefix): such a
// document would load and then fail where its pictures are drawn. The text is read as UTF-8, as
// pugixml reads it and as the renderer gets it, whatever encoding it declares.
std::string rendererRefusal(std::string_view text) {
    static std::once_flag initialized;
    std::call_once(initialized, [] { xmlInitParser(); });
    std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> context(
        xmlCreateMemoryParserCtxt(text.data(), static_cast<int>(text.size())), xmlFreeParserCtxt);
    if (!context) return "libxml2 cannot read it";
    xmlCtxtUseOptions(context.get(), XML_PARSE_NONET | XML_PARSE_IGNORE_ENC);
    FirstXmlProblem problem;
    const bool parsed = xmlParseDocument(context.get()) == 0;
    if (context->myDoc) xmlFreeDoc(context->myDoc);
    context->myDoc = nullptr;
    if (!problem.text().empty()) return problem.text();
    return parsed && context->wellFormed ? "" : "it is not well-formed";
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
    const pugi::xml_parse_result parsed = module->document.load_buffer(text.data(), text.size());
    if (!parsed) {
        throw ArtError("The art document '" + origin + "' is not well-formed XML: " + parsed.description() +
                       " at offset " + std::to_string(parsed.offset));
    }
    const pugi::xml_node root = module->document.document_element();
    if (svgLocalName(root) != "svg") throw ArtError("The art document '" + origin + "' is not an SVG document");
    if (text.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        throw ArtError("The art document '" + origin + "' is too large to draw");
    }
    if (const std::string refusal = rendererRefusal(text); !refusal.empty()) {
        throw ArtError("The art document '" + origin + "' cannot be drawn: " + refusal);
    }

    module->artPrefix = artPrefixOf(root);
    indexIds(root, *module);
    for (const pugi::xml_node& defs : root.children()) {
        if (defs.type() != pugi::node_element || svgLocalName(defs) != "defs") continue;
        for (const pugi::xml_node& symbol : defs.children()) {
            const pugi::xml_attribute id = symbol.attribute("id");
            if (symbol.type() != pugi::node_element || svgLocalName(symbol) != "g" || !id) continue;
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
