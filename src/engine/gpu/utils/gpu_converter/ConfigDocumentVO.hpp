#pragma once

#include <string>
#include <vector>

#include "engine/gpu/utils/gpu_converter/ConfigChildVO.hpp"
#include "engine/gpu/utils/gpu_converter/FontVO.hpp"

namespace quintavo {

// The configuration document of one module and run: its `config` root, the exported root nodes
// in walk order and the bitmap-font descriptions.
struct ConfigDocumentVO {
    static constexpr const char* VERSION = "1.0.0a";

    std::string version = VERSION;
    std::string name{};  // the module's index in the run
    double scaleX = 1;  // the run's export scale, written unrounded
    double scaleY = 1;
    std::vector<ConfigChildVO> children{};
    std::vector<FontVO> fonts{};

    bool operator==(const ConfigDocumentVO&) const = default;
};

}  // namespace quintavo
