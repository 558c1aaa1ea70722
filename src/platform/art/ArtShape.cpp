#include "platform/art/ArtShape.hpp"

#include "platform/art/ArtRenderer.hpp"

#include <algorithm>

namespace quintavo::platform {

namespace {

// How many drawings share one picture when they are measured.
constexpr size_t MEASURED_TOGETHER = 16;

}  // namespace

const std::optional<Rectangle>& ArtDrawing::box() const {
    if (!_measured && module != nullptr) module->measureDrawings();
    if (!_measured) {
        _box = ArtRenderer::measure(*this);
        _measured = true;
    }
    return _box;
}

void ArtModule::measureDrawings() const {
    std::vector<const ArtDrawing*> waiting;
    for (const auto& [key, drawing] : drawings) {
        if (!drawing->_measured) waiting.push_back(drawing.get());
    }
    // librsvg finds a layer's box in time that grows with the picture, so the pictures stay small.
    for (size_t first = 0; first < waiting.size(); first += MEASURED_TOGETHER) {
        const std::vector<const ArtDrawing*> batch(
            waiting.begin() + static_cast<std::ptrdiff_t>(first),
            waiting.begin() + static_cast<std::ptrdiff_t>(std::min(waiting.size(), first + MEASURED_TOGETHER)));
        try {
            const std::vector<std::optional<Rectangle>> boxes = ArtRenderer::measureAll(batch);
            for (size_t index = 0; index < batch.size(); ++index) {
                batch[index]->_box = boxes[index];
                batch[index]->_measured = true;
            }
        } catch (const std::exception&) {
            // One of them spoils the shared picture: each is measured on its own, and one that
            // fails is left for its own box() to report.
            for (const ArtDrawing* drawing : batch) {
                try {
                    drawing->_box = ArtRenderer::measure(*drawing);
                    drawing->_measured = true;
                } catch (const std::exception&) {
                }
            }
        }
    }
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
