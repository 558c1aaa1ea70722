#pragma once

#include "engine/gpu/utils/gpu_converter/importer/types/ImporterBase.hpp"

namespace quintavo {

// Builds a "clip" element: a frame clip of the textures of its path at its frame rate, at its
// position with its pivot, added to no clock. Its scale is not applied: the textures already carry
// it.
// Lent through ImporterFactory only.
class ImporterClip final : public ImporterBase {
public:
    ImporterClip();
    void create(const pugi::xml_node& xml) override;
};

}  // namespace quintavo
