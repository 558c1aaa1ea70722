#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace quintavo {

// The stored asset list of the generated files: an `assets` root holding one `module` per saved
// module (attribute `id`), each holding one `asset` per written file with `type` (AssetTypes),
// `id` and `path` (the file's absolute path in app storage), then `size` (bytes) and `sha256`
// (lower-case hex), so that the version check can tell the file that was written from a truncated
// or changed one.
class StoredAssetList final {
  public:
    static constexpr const char* ROOT = "assets";
    static constexpr const char* MODULE = "module";
    static constexpr const char* ASSET = "asset";

    StoredAssetList();  // refuses: static functions only

    // Removes every `module` of that id from the list (an earlier, possibly failed, save of the
    // module) and appends a fresh empty one at the end.
    static pugi::xml_node startModule(pugi::xml_node assets, const std::string& moduleId);
    static pugi::xml_node appendAsset(pugi::xml_node module, const char* type, const std::string& id,
                                      const std::string& path, std::string_view content);

    static std::string digest(std::string_view content);
    // The size an asset records, or nothing when it is absent or not a whole number of bytes.
    static std::optional<uint64_t> recordedSize(const pugi::xml_node& asset);
    // True when the content is the one the asset records.
    static bool recordsContent(const pugi::xml_node& asset, std::string_view content);
};

}  // namespace quintavo
