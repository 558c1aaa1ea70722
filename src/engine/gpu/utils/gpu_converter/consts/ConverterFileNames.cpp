/*
 * Builds the names of generated files and passes the parts that come from outside through one
 * safety check. The module-based names go through checked, which turns an unsafe name into
 * nullopt, so callers must test the result before using it. The two asset-name functions at the
 * end take only an index and throw on a negative one instead.
 */
#include "engine/gpu/utils/gpu_converter/consts/ConverterFileNames.hpp"

#include "errors/KelvornError.hpp"
#include "platform/files/PathRules.hpp"

namespace quintavo {

namespace {

std::optional<std::string> checked(const std::string& name) {
    if (!ConverterFileNames::isSafeFileName(name)) return std::nullopt;
    return name;
}

std::optional<std::string> atlasFile(int32_t index, const std::string& moduleId, const char* extension) {
    // Tested before atlasAssetId is called, which would throw: a negative index gives nullopt
    // here, like an unsafe name.
    if (index < 0) return std::nullopt;
    return checked(ConverterFileNames::atlasAssetId(index) + "_" + moduleId + extension);
}

}  // namespace

ConverterFileNames::ConverterFileNames() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

bool ConverterFileNames::isSafeFileName(const std::string& name) {
    return platform::PathRules::isPlainFileName(name) && !name.starts_with('.');
}

std::optional<std::string> ConverterFileNames::configDocument(const std::string& moduleId) {
    return checked(std::string(CONFIG_ASSET_ID) + "_" + moduleId + ".xml");
}

std::optional<std::string> ConverterFileNames::atlasImage(int32_t index, const std::string& moduleId) {
    return atlasFile(index, moduleId, ".png");
}

std::optional<std::string> ConverterFileNames::atlasDocument(int32_t index, const std::string& moduleId) {
    return atlasFile(index, moduleId, ".xml");
}

std::optional<std::string> ConverterFileNames::snapshot(const std::string& textureName,
                                                        const std::string& moduleName) {
    // Texture and module names are checked separately, and the slash is added only once both have
    // passed. An empty module name means no folder.
    const auto file = checked(textureName + ".png");
    if (!file || moduleName.empty()) return file;
    if (!isSafeFileName(moduleName)) return std::nullopt;
    return moduleName + "/" + *file;
}

std::string ConverterFileNames::atlasAssetId(int32_t index) {
    if (index < 0) throw KelvornError(KelvornError::ARGUMENT_INCOMPATIBLE, "index " + std::to_string(index));
    return "atlas" + std::to_string(index);
}

std::string ConverterFileNames::atlasImagePath(int32_t index) { return atlasAssetId(index) + ".png"; }

}  // namespace quintavo
