#pragma once

#include "engine/gpu/utils/gpu_converter/importer/types/ImporterBase.hpp"

namespace quintavo {

// Builds an "image" element: an image of its texture, at its position with its pivot. Its scale is
// not applied: the texture already carries the node's own transform.
// Lent through ImporterFactory only.
class ImporterImage final : public ImporterBase {
public:
    ImporterImage();
    void create(const pugi::xml_node& xml) override;
};

}  // namespace quintavo
