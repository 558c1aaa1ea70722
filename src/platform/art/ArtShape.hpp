#pragma once

#include <memory>

#include "platform/art/ArtModule.hpp"
#include "platform/art/ArtNode.hpp"

namespace quintavo::platform {

// A leaf of the art: one drawing, placed by the node's transform.
class ArtShape final : public ArtNode {
public:
    static std::shared_ptr<ArtShape> create(std::shared_ptr<const ArtDrawing> drawing,
                                            std::shared_ptr<const ArtModule> module);

    const ArtDrawing& drawing() const { return *_drawing; }

protected:
    std::optional<Rectangle> contentBounds(const Matrix& matrix, bool withFilters) const override;

private:
    ArtShape(std::shared_ptr<const ArtDrawing> drawing, std::shared_ptr<const ArtModule> module);
    std::shared_ptr<const ArtDrawing> _drawing;
};

}  // namespace quintavo::platform
