#pragma once

#include <optional>
#include <string>

#include "engine/gpu/utils/gpu_converter/exporter/ExportOptions.hpp"

namespace quintavo {

// What the instance name of an exported node says: its export name, its type word and, when the
// type word was written in the name, the options that followed it.
struct ExportPropsData {
    std::string name;
    std::string type;
    std::optional<ExportOptions> options;
};

}  // namespace quintavo
