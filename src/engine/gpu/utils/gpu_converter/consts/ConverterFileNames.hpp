#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quintavo {

// Names of the generated files in the app storage directory and of their assets. Every name made
// from a module id or an art name is checked first: a name is safe when it is a plain file name
// by the storage's own rule (PathRules), so it can never leave the folder it is written into, and
// does not begin with "." (no hidden files). Unsafe names give nothing.
class ConverterFileNames final {
public:
    static constexpr const char* ASSETS_LIST = "assets.xml";
    static constexpr const char* CONFIG_ASSET_ID = "configXml";

    ConverterFileNames();  // refuses: static functions only

    static bool isSafeFileName(const std::string& name);

    // "configXml_" + module + ".xml".
    static std::optional<std::string> configDocument(const std::string& moduleId);
    // "atlas" + index + "_" + module + ".png" and ".xml".
    static std::optional<std::string> atlasImage(int32_t index, const std::string& moduleId);
    static std::optional<std::string> atlasDocument(int32_t index, const std::string& moduleId);
    // One texture's picture: its name + ".png", inside a folder named after the module when one
    // is given ("menus/play000.png").
    static std::optional<std::string> snapshot(const std::string& textureName, const std::string& moduleName = "");

    // The asset id of atlas i, "atlas" + i, shared by its image and its document; the document
    // names its image by it: "atlas" + i + ".png". A negative index is refused (KelvornError
    // ARGUMENT_INCOMPATIBLE).
    static std::string atlasAssetId(int32_t index);
    static std::string atlasImagePath(int32_t index);
};

}  // namespace quintavo
