#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/gpu/utils/gpu_converter/exporter/ExportPropsData.hpp"

namespace quintavo {

// Reads the instance name of an art node: "_export_" + name [+ "_" + type word [+ "_" + option]...].
class InstanceNameRule final {
public:
    // The kind of node, which decides the type word when the name gives none.
    enum class NodeKind { FrameClip, TextField, Other };

    static constexpr const char* UNRECOGNIZED_TYPE = "Unrecognized type ";

    InstanceNameRule();  // refuses: static functions only

    // True when the name begins with the export prefix (case-sensitive, at the first character).
    static bool isMarked(std::string_view instanceName);

    // A frame clip of other than one frame is a clip, a text field a text field, anything else an image.
    static std::string inferType(NodeKind kind, int32_t frameCount);

    // Nothing for an unmarked name. A type word that is none of the six throws KelvornError
    // whose message is "Unrecognized type " followed by the word.
    static std::optional<ExportPropsData> apply(std::string_view instanceName, NodeKind kind,
                                                int32_t frameCount = 1);
};

}  // namespace quintavo
