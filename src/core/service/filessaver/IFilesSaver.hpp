#pragma once

#include <functional>
#include <string>

#include "engine/gpu/utils/gpu_converter/exporter/ExportedModule.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/pack/TextureItem.hpp"
#include "interfaces/IDestroyable.hpp"

namespace quintavo {

// Writes the generated files of the preparation into app storage and the stored asset list that
// names them. Outcomes go to the callback as FilesSaverEventType strings.
class IFilesSaver : public IDestroyable {
  public:
    using Callback = std::function<void(const std::string& type)>;

    // Writes the configuration document of the module named moduleId, then each atlas image and
    // its document, adds the module to the list and calls back EXPORTER_DATA_COMPLETE, or
    // ERROR_WHILE_EXPORTING at the first write that fails (no later file of the module is
    // written). A module saved again replaces its earlier entry in the list. The atlases'
    // pictures are moved out of the module and kept for the game's load of the files.
    virtual void saveFromRasterizer(ExportedModule module, const std::string& moduleId) = 0;
    // Writes the item's export picture (its bitmap shown in its frame) as its texture name +
    // ".png", inside a folder named moduleName when one is given; the picture is released when
    // the call returns. No callback; false when not written.
    virtual bool saveFromRasterizerSnapshot(const TextureItem& item, const std::string& moduleName = "") = 0;
    // Writes the list as "assets.xml" and calls back ASSETS_XML_COMPLETE or ERROR_WHILE_EXPORTING.
    virtual void saveAssetsXml() = 0;
    // Forgets the callback.
    virtual void cleanup() = 0;
    virtual void setCallback(Callback callback) = 0;
};

}  // namespace quintavo
