#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/gpu/utils/gpu_converter/AtlasVO.hpp"
#include "engine/gpu/utils/gpu_converter/ConfigDocumentVO.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/ExportedModule.hpp"
#include "platform/art/ArtWarnings.hpp"
#include "support/RecordingLogTarget.hpp"

namespace quintavo::content {

// Logging at WARNING into a recording target, with the art runtime's warnings routed into a
// logger (as the game routes them), for the lifetime of the object.
class WarningLog {
  public:
    WarningLog();
    ~WarningLog();
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;

    const std::vector<std::string>& lines() const { return _target->lines; }

  private:
    std::shared_ptr<test::RecordingLogTarget> _target = std::make_shared<test::RecordingLogTarget>();
    platform::ArtWarnings::Sink _previous;
};

// A device screen that the resolution matcher fits to one of the layouts, and whether the
// preparation sorts textures for it (only for the screens of its sorting table).
struct DeviceScreen {
    int layoutHeight;
    int width;
    int height;
    bool sortTextures;
};

const std::vector<DeviceScreen>& deviceScreens();
const DeviceScreen& deviceScreenFor(int layoutHeight);

// One module symbol of the shipped art prepared the way a device prepares it: the fonts of the
// bundle registered, the art movie loaded, the symbol made by name and exported by the export
// driver at the resolution matcher's layout and scales, with the logger at WARNING and the art
// runtime's warnings routed into it.
struct PreparedModule {
    DeviceScreen screen{};
    double matchedLayoutHeight = 0;
    double scaleX = 1;
    double scaleY = 1;
    double scaleXY = 1;
    std::vector<std::string> logLines;  // every WARNING and ERROR line of the run
    std::optional<std::string> failure;
    ExportedModule result;
    pugi::xml_document configXml;                 // the document as the game parses it
    std::optional<ConfigDocumentVO> config;       // and as the game's reader reads it
    std::vector<AtlasVO> atlases;                 // the regions of each atlas, read back
    std::map<std::string, SubTextureVO> regions;  // every region of the module by name

    // The first root child of that name and, under it, the first child of each further name.
    const ConfigChildVO* find(const std::string& dottedPath) const;
    // The names of the regions that are the clip's frames (its path and digits), in name order.
    std::vector<std::string> frameNames(const std::string& clipPath) const;
};

// Prepared once per layout height for the whole test program.
const PreparedModule& preparedModule(int layoutHeight);

// The names that join every module's textures: the theme atlas's image and regions, read with the
// game's atlas reader.
const std::vector<std::string>& themeTextureNames();

}  // namespace quintavo::content
