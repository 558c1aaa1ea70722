/*
 * Reads export instructions out of an instance name: apply strips the prefix, splits the rest at
 * the delimiter and takes the pieces by position as name, type word and options. Only when there
 * is no second piece does inferType choose the type from the node's kind and frame count.
 */
#include "engine/gpu/utils/gpu_converter/exporter/InstanceNameRule.hpp"

#include <vector>

#include "engine/gpu/utils/gpu_converter/consts/ExportInfos.hpp"
#include "engine/gpu/utils/gpu_converter/consts/ExportTypes.hpp"
#include "errors/KelvornError.hpp"

namespace quintavo {

namespace {

// Every piece between delimiters, empty ones included: "" gives one empty part.
std::vector<std::string> splitAtDelimiter(std::string_view text) {
    const std::string_view delimiter = ExportInfos::DELIMITER;
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = text.find(delimiter); at != std::string_view::npos; at = text.find(delimiter, start)) {
        parts.emplace_back(text.substr(start, at - start));
        start = at + delimiter.size();
    }
    // The text after the last delimiter is added even when empty, so there is at least one piece
    // and apply can read parts[0].
    parts.emplace_back(text.substr(start));
    return parts;
}

}  // namespace

InstanceNameRule::InstanceNameRule() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

bool InstanceNameRule::isMarked(std::string_view instanceName) {
    return instanceName.starts_with(ExportInfos::PREFIX);
}

std::string InstanceNameRule::inferType(NodeKind kind, int32_t frameCount) {
    switch (kind) {
        case NodeKind::FrameClip:
            return frameCount != 1 ? ExportTypes::CLIP : ExportTypes::IMAGE;
        case NodeKind::TextField:
            return ExportTypes::TEXTFIELD;
        case NodeKind::Other:
            break;
    }
    return ExportTypes::IMAGE;
}

std::optional<ExportPropsData> InstanceNameRule::apply(std::string_view instanceName, NodeKind kind,
                                                       int32_t frameCount) {
    if (!isMarked(instanceName)) return std::nullopt;
    const auto parts = splitAtDelimiter(instanceName.substr(std::string_view(ExportInfos::PREFIX).size()));
    if (parts.size() == 1) return ExportPropsData{parts[0], inferType(kind, frameCount), std::nullopt};

    // A name cannot contain the delimiter itself: in "_export_big_door" the name is "big" and
    // "door" is tested as the type word.
    const std::string& type = parts[1];
    if (!ExportTypes::isKnown(type)) throw KelvornError(UNRECOGNIZED_TYPE + type);
    // With exactly two pieces begin() + 2 is end(), which gives an empty option list.
    return ExportPropsData{parts[0], type, ExportOptions(std::vector<std::string>(parts.begin() + 2, parts.end()))};
}

}  // namespace quintavo
