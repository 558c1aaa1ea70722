/*
 * Reads an SVG art document with pugixml and reports which nodes of a symbol are marked for
 * export, which textures they stand for and which naming rules they break. Loading fills an
 * ArtBundle, whose index step builds the tables of ids and symbols; walk then hands one symbol to
 * SymbolWalker, which descends the display tree and gathers nodes and faults in a SymbolReport.
 * Loading errors are kept in the bundle rather than thrown. The report's texture and prefix checks
 * work from the gathered nodes without going back to the XML.
 */
#include "content/ArtContent.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>

namespace quintavo::content {

namespace {

constexpr std::string_view EXPORT_PREFIX = "_export_";
// The words accepted as the second part of a marked name. Another word is still kept as the node's
// type, but is reported as a fault.
constexpr std::array<std::string_view, 6> TYPE_WORDS = {"image", "clip", "textfield", "animation", "fillsimple",
                                                        "complex"};
// Types whose nodes may hold exported nodes.
constexpr std::array<std::string_view, 3> HOLDERS = {"animation", "fillsimple", "complex"};
// Elements that draw nothing where they stand.
constexpr std::array<std::string_view, 16> NOT_DRAWN = {
    "defs",    "title",          "desc",           "metadata", "style",  "script", "clipPath", "mask",
    "pattern", "linearGradient", "radialGradient", "filter",   "marker", "symbol", "font",     "cursor",
};

template <typename List>
bool contains(const List& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Empty parts are kept, so the result has at least one entry: an empty text gives one empty part,
// and "a__b" gives "a", "" and "b". describe relies on this when it reads parts[0].
std::vector<std::string> split(std::string_view text, char delimiter) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(delimiter, start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// Pads to three digits, so 7 gives "007" and 42 gives "042"; 1000 stays as it is.
std::string frameSuffix(int index) {
    std::string digits = std::to_string(index);
    return digits.size() < 3 ? std::string(3 - digits.size(), '0') + digits : digits;
}

// Appends in document order, going into nested elements such as tspan, and puts no separator
// between the pieces.
void collectText(const pugi::xml_node& node, std::string& out) {
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            out += child.value();
        } else if (child.type() == pugi::node_element) {
            collectText(child, out);
        }
    }
}

// The first family of the font-family list an element has or inherits from its XML ancestors.
std::string familyOf(pugi::xml_node element) {
    for (; element; element = element.parent()) {
        const std::string list = element.attribute("font-family").value();
        if (list.empty()) continue;
        std::string family = list.substr(0, list.find(','));
        // Strips blanks and quotes, so "'My Font', serif" gives "My Font". If nothing else is
        // there, the first erase empties the string and npos + 1 wraps to 0, which keeps the
        // second erase valid.
        family.erase(0, family.find_first_not_of(" '\""));
        family.erase(family.find_last_not_of(" '\"") + 1);
        return family;
    }
    return {};
}

// Drops an "svg:" prefix and gives an empty name for any other prefix, so "svg:g" becomes "g" and
// "art:note" becomes "". displayNode takes an empty name as not drawn.
std::string localName(const pugi::xml_node& element) {
    std::string_view name = element.name();
    if (name.starts_with("svg:")) name.remove_prefix(4);
    return name.find(':') == std::string_view::npos ? std::string(name) : std::string();
}

}  // namespace

// Gives the first match when a path occurs twice, and null when there is none. The pointer refers
// into nodes, so it lasts only as long as that vector is left unchanged.
const ExportedNode* SymbolReport::find(const std::string& path) const {
    for (const ExportedNode& node : nodes) {
        if (node.path == path) return &node;
    }
    return nullptr;
}

// An image "door" gives "door000", and a clip "door" of 3 frames gives "door000" to "door002". A
// text field gives its font with the size cut to a whole number, so 24.5 becomes 24. The remaining
// types give no texture.
std::vector<std::string> SymbolReport::textureNames() const {
    std::vector<std::string> names;
    for (const ExportedNode& node : nodes) {
        if (node.type == "image") names.push_back(node.path + "000");
        if (node.type == "clip") {
            for (int k = 0; k < node.frames; ++k) names.push_back(node.path + frameSuffix(k));
        }
        if (node.type == "textfield") {
            names.push_back("font_" + node.fontFamily + "_" + std::to_string(static_cast<int>(node.fontSize)));
        }
    }
    return names;
}

// A clip owns just its path followed by one of its frame suffixes. With 2 frames, "door" owns
// "door000" and "door001", so "door002" and "doorway000" are both faults.
std::vector<std::string> SymbolReport::clipPrefixFaults(const std::vector<std::string>& others) const {
    // The symbol's own textures are included beside the given ones, so its nodes are also checked
    // against each other.
    std::vector<std::string> all = textureNames();
    all.insert(all.end(), others.begin(), others.end());
    std::vector<std::string> faults;
    for (const ExportedNode& clip : nodes) {
        if (clip.type != "clip") continue;
        std::set<std::string> own;
        for (int k = 0; k < clip.frames; ++k) own.insert(clip.path + frameSuffix(k));
        for (const std::string& name : all) {
            if (name.starts_with(clip.path) && !own.contains(name)) {
                faults.push_back("texture '" + name + "' begins with the clip path '" + clip.path + "'");
            }
        }
    }
    return faults;
}

ArtBundle ArtBundle::fromFile(const std::string& path) {
    // Binary mode hands the parser the file's bytes without newline translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ArtBundle bundle;
        bundle._error = "cannot read " + path;
        return bundle;
    }
    std::ostringstream text;
    text << in.rdbuf();
    ArtBundle bundle = fromString(text.str());
    if (!bundle._error.empty()) bundle._error = path + ": " + bundle._error;
    return bundle;
}

ArtBundle ArtBundle::fromString(std::string_view text) {
    ArtBundle bundle;
    // The tables hold node handles that point into this document; shared ownership keeps them
    // valid in copies of the bundle.
    bundle._document = std::make_shared<pugi::xml_document>();
    // load_buffer parses a copy of its own, so the caller's text need not outlive the call.
    const pugi::xml_parse_result parsed = bundle._document->load_buffer(text.data(), text.size());
    if (!parsed) {
        bundle._error = std::string("malformed XML: ") + parsed.description();
        return bundle;
    }
    bundle.index();
    return bundle;
}

void ArtBundle::index() {
    const pugi::xml_node root = _document->document_element();
    if (localName(root) != "svg") {
        // The tables stay empty after this, so walk on such a bundle answers with a missing-symbol
        // fault.
        _error = "not an SVG document";
        return;
    }
    for (const pugi::xml_attribute& attribute : root.attributes()) {
        const std::string_view name = attribute.name();
        if (name.starts_with("xmlns:") && std::string_view(attribute.value()) == NAMESPACE) {
            // The prefix comes from the file's own declaration: xmlns:foo bound to NAMESPACE makes
            // artAttribute look for "foo:name".
            _artPrefix = std::string(name.substr(6)) + ":";
        }
    }
    for (const pugi::xpath_node& found : root.select_nodes("//*[@id]")) {
        // emplace leaves an existing entry alone, so a repeated id does not replace the one
        // already stored.
        _ids.emplace(found.node().attribute("id").value(), found.node());
    }
    for (const pugi::xml_node& defs : root.children()) {
        if (defs.type() != pugi::node_element || localName(defs) != "defs") continue;
        for (const pugi::xml_node& child : defs.children()) {
            const std::string id = child.attribute("id").value();
            // The emplace stands last so that only a named g element is inserted; its result keeps
            // a repeated id from being listed twice.
            if (child.type() == pugi::node_element && localName(child) == "g" && !id.empty() &&
                _symbols.emplace(id, child).second) {
                _symbolNames.push_back(id);
            }
        }
    }
}

pugi::xml_node ArtBundle::symbol(const std::string& name) const {
    const auto found = _symbols.find(name);
    return found == _symbols.end() ? pugi::xml_node() : found->second;
}

// A missing attribute gives an empty string, so callers cannot tell it from one that is present
// but empty.
std::string ArtBundle::artAttribute(const pugi::xml_node& element, const char* name) const {
    return element.attribute((_artPrefix + name).c_str()).value();
}

namespace {

// A node of the display tree: `element` carries its name and place, `content` what it is (they
// differ for a <use>, whose copy takes the name of the <use> when it has one).
struct DisplayNode {
    pugi::xml_node element;
    pugi::xml_node content;
    std::string name;
};

// Where the walk stands: the innermost exported node above (if its path is the parent's), the
// nearest exported ancestor that may hold no exported node, and the direct parent's instance name.
struct WalkState {
    bool parentIsSymbol = true;
    bool parentIsExportedHolder = false;
    std::string parentPath;
    std::string parentName;
    std::string leafAncestor;
};

class SymbolWalker {
public:
    SymbolWalker(const ArtBundle& bundle, const std::map<std::string, pugi::xml_node>& ids)
        : _bundle(bundle), _ids(ids) {}

    // The symbol itself is not reported; its name only serves as the parent name of its children.
    // The container names can be judged only once the whole tree has been counted.
    SymbolReport walk(const pugi::xml_node& symbol) {
        DisplayNode root{symbol, symbol, _bundle.artAttribute(symbol, "name")};
        WalkState state;
        state.parentName = root.name;
        visitChildren(root, state);
        for (const auto& [name, count] : _holderNames) {
            if (count > 1) fault("the container name '" + name + "' is used " + std::to_string(count) + " times");
        }
        // Moving the report out leaves the walker's member spent, so one walker serves one walk.
        return std::move(_report);
    }

private:
    void fault(std::string text) { _report.faults.push_back(std::move(text)); }

    bool isClip(const pugi::xml_node& content) const {
        return localName(content) == "g" && _bundle.artAttribute(content, "kind") == "clip";
    }

    bool isTextField(const pugi::xml_node& content) const {
        return localName(content) == "text" && !_bundle.artAttribute(content, "box").empty();
    }

    std::optional<DisplayNode> displayNode(const pugi::xml_node& element, int depth = 0) const {
        const std::string tag = localName(element);
        if (element.type() != pugi::node_element || tag.empty() || contains(NOT_DRAWN, tag)) return std::nullopt;
        if (tag != "use") return DisplayNode{element, element, _bundle.artAttribute(element, "name")};
        std::string href = element.attribute("xlink:href").value();
        if (href.empty()) href = element.attribute("href").value();
        // Only references within the document, written with a leading '#', are resolved; others
        // give no display node.
        const auto target = href.starts_with('#') ? _ids.find(href.substr(1)) : _ids.end();
        // A use may point to another use; the depth limit ends a chain of them that leads back to
        // itself.
        if (target == _ids.end() || depth > 16) return std::nullopt;
        std::optional<DisplayNode> copy = displayNode(target->second, depth + 1);
        if (!copy) return std::nullopt;
        const std::string own = _bundle.artAttribute(element, "name");
        return DisplayNode{element, copy->content, own.empty() ? copy->name : own};
    }

    std::vector<DisplayNode> children(const DisplayNode& node) const {
        std::vector<DisplayNode> out;
        auto addChildrenOf = [&](const pugi::xml_node& parent) {
            for (const pugi::xml_node& child : parent.children()) {
                if (std::optional<DisplayNode> display = displayNode(child)) out.push_back(*display);
            }
        };
        // The frames of a clip are skipped as a level: their contents count as direct children of
        // the clip, and the names of the frames play no part. Content other than a clip, g or a
        // has no children here, so the inside of a text is not visited.
        if (isClip(node.content)) {
            for (const pugi::xml_node& frame : node.content.children("g")) addChildrenOf(frame);
        } else if (localName(node.content) == "g" || localName(node.content) == "a") {
            addChildrenOf(node.content);
        }
        return out;
    }

    // Anything but a clip counts as one frame. A clip with no g child has 0 frames and therefore
    // gives no texture names.
    int frameCount(const DisplayNode& node) const {
        if (!isClip(node.content)) return 1;
        const auto frames = node.content.children("g");
        return static_cast<int>(std::distance(frames.begin(), frames.end()));
    }

    void visitChildren(const DisplayNode& node, const WalkState& state) {
        for (const DisplayNode& child : children(node)) visit(child, state);
    }

    void visit(const DisplayNode& node, const WalkState& state) {
        // Each node gets its own copy of the state, so what is set for its subtree does not reach
        // its siblings.
        WalkState inner = state;
        inner.parentIsSymbol = false;
        inner.parentIsExportedHolder = false;
        inner.parentName = node.name;
        if (!node.name.starts_with(EXPORT_PREFIX)) {
            // An unmarked node is not reported, but its subtree is still searched, since an
            // exported node inside it is a fault to be named.
            visitChildren(node, inner);
            return;
        }
        ExportedNode exported = describe(node);
        // The leaf check comes first, so a node that breaks both placement rules is reported for
        // only one of them.
        if (!state.leafAncestor.empty()) {
            fault("'" + exported.path + "' lies inside '" + state.leafAncestor + "', which holds no exported node");
        } else if (!state.parentIsSymbol && !state.parentIsExportedHolder) {
            fault("'" + exported.path + "' lies in the unexported group '" + state.parentName +
                  "' and would become a root");
        }
        if (!state.parentIsSymbol && node.name == state.parentName) {
            fault("'" + exported.path + "' has the instance name of its parent");
        }
        // Joined only now, so the fault texts above carry the short name. A "handle" inside the
        // exported holder "door" becomes "door.handle".
        if (state.parentIsExportedHolder) exported.path = state.parentPath + "." + exported.path;

        const bool holder = contains(HOLDERS, exported.type);
        if (holder) {
            inner.parentIsExportedHolder = true;
            inner.parentPath = exported.path;
            bool holdsExported = false;
            for (const DisplayNode& child : children(node)) holdsExported |= child.name.starts_with(EXPORT_PREFIX);
            // Only holders with an exported direct child are counted; the name of an empty one may
            // repeat without a fault.
            if (holdsExported) ++_holderNames[node.name];
        } else if (inner.leafAncestor.empty()) {
            // Set only when still empty, so deeper faults name the outermost leaf rather than the
            // closest one.
            inner.leafAncestor = exported.path;
        }
        // Added before the children are visited, so a parent precedes its descendants in the
        // report.
        _report.nodes.push_back(exported);
        visitChildren(node, inner);
    }

    // The export name and type word of a marked node, by the instance-name rule.
    ExportedNode describe(const DisplayNode& node) {
        // "_export_door_clip" gives the path "door" and the type "clip"; parts after the second
        // are ignored. Without a second part the type follows from the content.
        const std::vector<std::string> parts = split(std::string_view(node.name).substr(EXPORT_PREFIX.size()), '_');
        ExportedNode exported;
        exported.path = parts[0];
        exported.frames = frameCount(node);
        if (parts[0].empty() || parts[0].find('.') != std::string::npos) {
            fault("'" + node.name + "' has no usable export name (empty or with a '.')");
        }
        if (parts.size() >= 2) {
            exported.type = parts[1];
            if (!contains(TYPE_WORDS, parts[1])) fault("'" + node.name + "': unrecognized type " + parts[1]);
        } else if (isClip(node.content)) {
            // A clip with a single frame is exported as a plain image, which gives the same one
            // texture name.
            exported.type = exported.frames == 1 ? "image" : "clip";
        } else if (isTextField(node.content)) {
            exported.type = "textfield";
        } else {
            exported.type = "image";
        }
        if (exported.type == "textfield") {
            collectText(node.content, exported.text);
            exported.fontFamily = familyOf(node.content);
            // A missing or non-numeric size gives 0, and "24px" reads as 24.
            exported.fontSize = std::atof(node.content.attribute("font-size").value());
        }
        return exported;
    }

    // Both are references, so the bundle and its id table must outlive the walker; ArtBundle::walk
    // meets this by using a temporary.
    const ArtBundle& _bundle;
    const std::map<std::string, pugi::xml_node>& _ids;
    SymbolReport _report;
    std::map<std::string, int> _holderNames;
};

}  // namespace

SymbolReport ArtBundle::walk(const std::string& name) const {
    const pugi::xml_node root = symbol(name);
    // An unknown name comes back as a report with one fault and no nodes, so callers handle it
    // like any other fault.
    if (!root) return SymbolReport{{}, {"no symbol '" + name + "'"}};
    return SymbolWalker(*this, _ids).walk(root);
}

// Covers the whole document, not only its symbols. Each text is identified by its art name or,
// when it has none, by its own content.
std::vector<TextUse> ArtBundle::textUses() const {
    std::vector<TextUse> uses;
    // The document is null when the file could not be read.
    if (!_document) return uses;
    for (const pugi::xpath_node& found : _document->select_nodes("//*[local-name()='text']")) {
        std::string where = artAttribute(found.node(), "name");
        if (where.empty()) collectText(found.node(), where);
        uses.push_back({where, familyOf(found.node())});
    }
    return uses;
}

}  // namespace quintavo::content
