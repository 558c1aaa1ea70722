/*
 * Gives shapes their extent and looks up art elements by id. A shape holds a shared drawing, whose
 * untransformed box is measured once through ArtRenderer and then reused for each matrix the shape
 * is asked about.
 */
#include "platform/art/ArtShape.hpp"

#include "platform/art/ArtRenderer.hpp"

namespace quintavo::platform {

// The separate flag lets a drawing without a box be remembered too; otherwise an empty one would
// be rendered through librsvg on each call.
const std::optional<Rectangle>& ArtDrawing::box() const {
    if (!_measured) {
        _box = ArtRenderer::measure(*this);
        _measured = true;
    }
    return _box;
}

// An unknown id gives a null node, which callers must test for.
pugi::xml_node ArtModule::elementById(const std::string& id) const {
    const auto found = elementsById.find(id);
    return found == elementsById.end() ? pugi::xml_node() : found->second;
}

ArtShape::ArtShape(std::shared_ptr<const ArtDrawing> drawing, std::shared_ptr<const ArtModule> module)
    : ArtNode(ArtNodeKind::Shape, std::move(module)), _drawing(std::move(drawing)) {}

// The constructor is private, so make_shared cannot reach it.
std::shared_ptr<ArtShape> ArtShape::create(std::shared_ptr<const ArtDrawing> drawing,
                                           std::shared_ptr<const ArtModule> module) {
    return std::shared_ptr<ArtShape>(new ArtShape(std::move(drawing), std::move(module)));
}

std::optional<Rectangle> ArtShape::contentBounds(const Matrix& matrix, bool) const {
    const std::optional<Rectangle>& box = _drawing->box();
    if (!box) return std::nullopt;
    return matrix.apply(*box);
}

}  // namespace quintavo::platform
