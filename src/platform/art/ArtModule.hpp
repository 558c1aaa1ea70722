#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "platform/art/ArtFilter.hpp"
#include "platform/geom/Matrix.hpp"
#include "platform/art/ArtStyle.hpp"

namespace quintavo::platform {

struct ArtModule;

// One drawing of the art (a path, a shape, a static text, an image) with the presentation
// properties it inherits where the art places it. Copies of a symbol share their drawings, so a
// drawing's box is measured once per document.
struct ArtDrawing {
    const ArtModule* module = nullptr;
    pugi::xml_node element;
    ArtStyle style;
    // The untransformed box of what it draws; none for a drawing that draws nothing. The first
    // box asked for measures every drawing of the document read so far, in one go.
    const std::optional<Rectangle>& box() const;

private:
    friend struct ArtModule;
    mutable bool _measured = false;
    mutable std::optional<Rectangle> _box;
};

// What a loaded art document keeps for the nodes made from it: the XML, its elements by id, its
// symbols, the shared drawings and the filters read so far.
struct ArtModule {
    uint64_t serial = 0;
    std::string origin;
    pugi::xml_document document;
    std::string artPrefix = "art:";
    std::unordered_map<std::string, pugi::xml_node> elementsById;
    std::vector<std::string> symbolNames;  // document order
    std::unordered_map<std::string, pugi::xml_node> symbols;
    mutable std::map<std::pair<const void*, std::string>, std::shared_ptr<ArtDrawing>> drawings;
    mutable std::unordered_map<std::string, ArtFilter> filters;

    // Ids of this document's resources are written with this prefix, so that drawings of several
    // documents can share one picture.
    std::string idPrefix() const {
        std::string prefix = "m";  // built in steps: GCC 12 warns wrongly about "m" + std::string
        prefix += std::to_string(serial);
        prefix += '-';
        return prefix;
    }
    std::string artAttribute(const char* name) const { return artPrefix + name; }
    pugi::xml_node elementById(const std::string& id) const;
    // Measures every drawing that has no box yet.
    void measureDrawings() const;
};

}  // namespace quintavo::platform
