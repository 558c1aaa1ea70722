#pragma once

#include <memory>
#include <string>

#include "engine/gpu/utils/gpu_converter/exporter/ExporterBase.hpp"

namespace quintavo {

// Makes the exporter of a type word.
class ExporterFactory final {
public:
    static constexpr const char* UNRECOGNIZED_EXPORT_TYPE = "Unrecognized exportType ";

    ExporterFactory();  // refuses: static functions only

    // A word that is none of the six throws KelvornError "Unrecognized exportType " + the word.
    static std::shared_ptr<ExporterBase> create(const std::string& type, int frameRate);
};

}  // namespace quintavo
