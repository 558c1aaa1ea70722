#pragma once

#include "engine/gpu/utils/gpu_converter/exporter/ExporterBase.hpp"

namespace quintavo {

// A plain container: rebuilt as a container holding its exported children.
class ExporterComplex final : public ExporterBase {
public:
    ExporterComplex();
};

}  // namespace quintavo
