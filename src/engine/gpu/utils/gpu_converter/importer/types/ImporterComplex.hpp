#pragma once

#include "engine/gpu/utils/gpu_converter/importer/types/ImporterBase.hpp"

namespace quintavo {

// Builds a "complex" element: a container of its children, each built by the importer of its type
// word (a child that cannot be built is logged and left out), at its position and scale, without
// rotation.
// Lent through ImporterFactory only.
class ImporterComplex final : public ImporterBase {
public:
    ImporterComplex();
    void create(const pugi::xml_node& xml) override;
};

}  // namespace quintavo
