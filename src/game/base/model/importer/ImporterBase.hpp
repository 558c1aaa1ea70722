#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/base/model/importer/IImporter.hpp"
#include "interfaces/IDestroyable.hpp"

namespace quintavo {
class ILogger;
}

// The game's importer of screens' children; a different class from the converter's importer base of
// the same simple name (quintavo::ImporterBase), which the namespace keeps apart.
namespace quintavo::game {

// Builds one display object per `child` element through the converter's pooled importers, with the
// module's asset manager as their texture holder, and registers the document's bitmap fonts with
// the text fields. A face that the text fields already know is never built again, so initialising
// the importer once more costs nothing; cleanup unregisters only the fonts this importer registered.
class ImporterBase : public virtual IImporter, public IDestroyable {
public:
    ImporterBase();
    ~ImporterBase() override;

    void initWith(std::shared_ptr<const pugi::xml_document> configXml,
                  std::shared_ptr<IAppAssetManager> assetMng) override;
    using IImporter::construct;
    std::shared_ptr<platform::DisplayObject> construct(const pugi::xml_node& xml,
                                                       platform::DisplayObjectContainer* intoContainer) override;
    void cleanup() override;
    const std::shared_ptr<const pugi::xml_document>& configXml() const override { return _configXml; }
    // cleanup, then drops the logger and the font list.
    void destroy() override;

    // The faces this importer registered, in registration order.
    const std::vector<std::string>& registeredFonts() const { return _registeredFonts; }

private:
    void registerFonts();
    ILogger& logger();

    std::shared_ptr<const pugi::xml_document> _configXml;
    std::shared_ptr<IAppAssetManager> _assetMng;
    std::shared_ptr<ILogger> _logger;
    std::vector<std::string> _registeredFonts;
};

}  // namespace quintavo::game
