/*
 * Leaves the parameter unnamed because the option words are not kept.
 */
#include "engine/gpu/utils/gpu_converter/exporter/ExportOptions.hpp"

namespace quintavo {

ExportOptions::ExportOptions(const std::vector<std::string>& /*optionWords*/) {}

}  // namespace quintavo
