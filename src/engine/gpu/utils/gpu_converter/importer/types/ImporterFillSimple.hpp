#pragma once

#include "engine/gpu/utils/gpu_converter/importer/types/ImporterBase.hpp"

namespace quintavo {

// Builds a "fillsimple" element: one quad batch holding a copy of its template child (its first
// child, an image) at each of its fills, at its position and scale. Fills without a template fail
// the element.
// Lent through ImporterFactory only.
class ImporterFillSimple final : public ImporterBase {
public:
    ImporterFillSimple();
    void create(const pugi::xml_node& xml) override;
};

}  // namespace quintavo
