#pragma once

#include <functional>
#include <string>

#include "engine/gpu/utils/gpu_converter/exporter/ExportedModule.hpp"
#include "interfaces/IDestroyable.hpp"
#include "platform/image/Bitmap.hpp"

namespace quintavo {

// Writes the generated files of the preparation into app storage and the stored asset list that
// names them. Outcomes go to the callback as FilesSaverEventType strings.
class IFilesSaver : public IDestroyable {
  public:
    using Callback = std::function<void(const std::string& type)>;

    // Writes the configuration document of the module named moduleId, then each atlas image and
    // its document, adds the module to the list and calls back EXPORTER_DATA_COMPLETE, or
    // ERROR_WHILE_EXPORTING at the first write that fails (no later file of the module is
    // written). A module saved again replaces its earlier entry in the list.
    virtual void saveFromRasterizer(const ExportedModule& module, const std::string& moduleId) = 0;
    // Writes one texture's picture as its name + ".png", inside a folder named moduleName when one
    // is given; the bitmap is released when the call returns. No callback; false when not written.
    virtual bool saveFromRasterizerSnapshot(platform::Bitmap bitmap, const std::string& textureName,
                                            const std::string& moduleName = "") = 0;
    // Writes the list as "assets.xml" and calls back ASSETS_XML_COMPLETE or ERROR_WHILE_EXPORTING.
    virtual void saveAssetsXml() = 0;
    // Forgets the callback.
    virtual void cleanup() = 0;
    virtual void setCallback(Callback callback) = 0;
};

}  // namespace quintavo
