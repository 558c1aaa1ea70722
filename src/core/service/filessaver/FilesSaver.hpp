#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "core/service/filessaver/IFilesSaver.hpp"

namespace quintavo {

class ILogger;
namespace platform {
class AppStorage;
}

// Writes the generated files flat into app storage, each one whole or not at all (the storage
// writes a temporary file and renames it), and keeps the stored asset list in memory from the
// saver's making to its end. A write that fails is logged at ERROR and reported to the callback.
class FilesSaver final : public IFilesSaver {
  public:
    explicit FilesSaver(std::shared_ptr<platform::AppStorage> storage);

    void saveFromRasterizer(ExportedModule module, const std::string& moduleId) override;
    bool saveFromRasterizerSnapshot(const TextureItem& item, const std::string& moduleName = "") override;
    void saveAssetsXml() override;
    void cleanup() override;
    void setCallback(Callback callback) override { _callback = std::move(callback); }

    // Forgets the callback, the list and the logger; later calls do nothing.
    void destroy() override;

  private:
    bool saveModuleFiles(ExportedModule& module, const std::string& moduleId, pugi::xml_node entry);
    // Each writes one file and, when it was written, appends its asset to entry.
    // An empty text is no document: it is refused as NULL data.
    bool saveXml(const std::optional<std::string>& name, const std::string& text, pugi::xml_node entry,
                 const std::string& assetId);
    bool saveImage(const std::optional<std::string>& name, platform::Bitmap bitmap,
                   pugi::xml_node entry, const std::string& assetId);
    // Logs the refusal when a file name of the module was not safe.
    bool isNamed(const std::optional<std::string>& name, const pugi::xml_node& entry);
    bool store(const std::string& name, std::string_view content, pugi::xml_node entry, const char* type,
               const std::string& assetId);
    std::optional<std::vector<uint8_t>> encode(const platform::Bitmap& bitmap, const std::string& name);
    // Writes the bytes at a path relative to app storage; gives the file's full path, or nothing
    // (logged) when the write failed.
    std::optional<std::filesystem::path> write(const std::string& relativePath, std::string_view bytes);
    // Calls back; the caller may drop this saver from inside the call, so it comes last.
    void notify(const char* type);

    std::shared_ptr<platform::AppStorage> _storage;
    std::shared_ptr<ILogger> _logger;
    pugi::xml_document _assetsXml;
    Callback _callback;
};

}  // namespace quintavo
