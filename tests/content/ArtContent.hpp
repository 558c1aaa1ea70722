#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace quintavo::content {

// One node of a module symbol marked for export, as the converter will see it.
struct ExportedNode {
    std::string path;  // export names of its exported ancestors and its own, joined with "."
    std::string type;  // the type word, written in its instance name or inferred
    int frames = 1;    // frame count of a frame clip, 1 for anything else
    std::string text;  // a text field's text
    std::string fontFamily;
    double fontSize = 0;
};

// What a walk of one module symbol found: its exported nodes in walk order and every broken
// export rule, each naming the node that breaks it.
struct SymbolReport {
    std::vector<ExportedNode> nodes;
    std::vector<std::string> faults;

    const ExportedNode* find(const std::string& path) const;
    // Texture names the symbol's nodes give: image snapshots, clip frames and font sheets.
    std::vector<std::string> textureNames() const;
    // Textures (of the symbol or of `others`) whose names begin with a clip's path without being
    // that clip's own frames; such a texture would be taken into the clip.
    std::vector<std::string> clipPrefixFaults(const std::vector<std::string>& others) const;
};

// A text element of an art file and the font family it is drawn with.
struct TextUse {
    std::string where;  // the text's instance name, or its content
    std::string family;
};

// An art file in our SVG convention: symbols are the <g id> elements directly inside the top-level
// <defs>, instance names sit in the attribute "name" of the art namespace.
class ArtBundle {
public:
    static constexpr const char* NAMESPACE = "urn:quintavo:art";

    // An unreadable or malformed file gives a bundle without symbols and with an error.
    static ArtBundle fromFile(const std::string& path);
    static ArtBundle fromString(std::string_view text);

    const std::string& error() const { return _error; }
    const std::vector<std::string>& symbolNames() const { return _symbolNames; }
    bool hasSymbol(const std::string& name) const { return _symbols.contains(name); }
    pugi::xml_node symbol(const std::string& name) const;
    SymbolReport walk(const std::string& symbol) const;
    std::vector<TextUse> textUses() const;
    std::string artAttribute(const pugi::xml_node& element, const char* name) const;

private:
    ArtBundle() = default;
    void index();

    std::shared_ptr<pugi::xml_document> _document;
    std::string _error;
    std::string _artPrefix = "art:";
    std::map<std::string, pugi::xml_node> _ids;
    std::map<std::string, pugi::xml_node> _symbols;
    std::vector<std::string> _symbolNames;
};

}  // namespace quintavo::content
