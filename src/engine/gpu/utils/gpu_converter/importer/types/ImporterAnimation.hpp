#pragma once

#include "engine/gpu/utils/gpu_converter/importer/types/ImporterBase.hpp"

namespace quintavo {

// Builds an "animation" element: a track-animation view of its children and frames, at its position
// and scale, showing frame 0. Children that cannot be built are logged and left out.
// Lent through ImporterFactory only.
class ImporterAnimation final : public ImporterBase {
public:
    ImporterAnimation();
    void create(const pugi::xml_node& xml) override;
};

}  // namespace quintavo
