#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "platform/geom/Matrix.hpp"
#include "platform/art/ArtRenderer.hpp"

namespace quintavo::platform {

class ArtNode;
class ArtTextField;
struct ArtColorTransform;
struct ArtDrawing;
struct ArtFilter;
struct ArtModule;

// Writes the SVG document that draws one node: its visible subtree with every transform resolved
// against the picture, the blur and shadow filters in the picture's pixels, and the resources of
// the art documents the subtree comes from, each document's ids under a prefix of its own.
class ArtSvgWriter final {
public:
    ArtSvgWriter(int width, int height, const ArtDrawOptions& options);

    void writeNode(const ArtNode& node);
    // The drawing alone, untransformed, for measuring it; with an id, several drawings can be
    // measured in one picture, each by its id.
    void writeDrawing(const ArtDrawing& drawing, const std::string& id = {});
    std::string finish();

private:
    void writeNode(const ArtNode& node, const Matrix& toPicture, Matrix space, pugi::xml_node parent, bool root);
    void writeContent(const ArtNode& node, const Matrix& toPicture, const Matrix& space, pugi::xml_node parent);
    void writeTextField(const ArtTextField& field, const Matrix& transform, pugi::xml_node parent);
    pugi::xml_node copyDrawing(const ArtDrawing& drawing, pugi::xml_node parent);
    pugi::xml_node wrapInFilter(pugi::xml_node parent, const ArtFilter& filter, const Rectangle& region);
    pugi::xml_node wrapInColorTransform(pugi::xml_node parent, const ArtColorTransform& transform, const Rectangle& region);
    pugi::xml_node newFilter(const Rectangle& region, std::string& id);

    void copyElement(const ArtModule& module, const pugi::xml_node& from, pugi::xml_node to, bool keepId);
    std::string rewriteReferences(const ArtModule& module, std::string_view value, bool href = false);
    void copyResources();
    std::string nextId(const char* kind);

    ArtDrawOptions _options;
    pugi::xml_document _document;
    pugi::xml_node _defs;
    pugi::xml_node _content;
    std::set<std::pair<const ArtModule*, std::string>> _referenced;
    std::vector<std::pair<const ArtModule*, std::string>> _toCopy;
    int _counter = 0;
};

}  // namespace quintavo::platform
