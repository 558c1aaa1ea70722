/*
 * Sets up a COMPLEX exporter that relies entirely on ExporterBase for its behaviour.
 */
#include "engine/gpu/utils/gpu_converter/exporter/types/ExporterComplex.hpp"

#include "engine/gpu/utils/gpu_converter/consts/ExportTypes.hpp"

namespace quintavo {

ExporterComplex::ExporterComplex() : ExporterBase(ExportTypes::COMPLEX, true) {}

}  // namespace quintavo
