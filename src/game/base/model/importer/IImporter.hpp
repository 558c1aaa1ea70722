#pragma once

#include <memory>

#include <pugixml.hpp>

namespace quintavo {

class IAppAssetManager;
namespace platform {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform

// Builds display objects from the `child` elements of a module's configuration document.
class IImporter {
public:
    virtual ~IImporter() = default;

    // Keeps the document and the module's asset manager and registers the document's bitmap fonts
    // (each face once for the app).
    virtual void initWith(std::shared_ptr<const pugi::xml_document> configXml,
                          std::shared_ptr<IAppAssetManager> assetMng) = 0;
    // The display object of one `child` element, added on top of `intoContainer` when one is
    // given; null (logged at ERROR) when it cannot be built.
    virtual std::shared_ptr<platform::DisplayObject> construct(const pugi::xml_node& xml,
                                                               platform::DisplayObjectContainer* intoContainer) = 0;
    std::shared_ptr<platform::DisplayObject> construct(const pugi::xml_node& xml) { return construct(xml, nullptr); }
    // Forgets the document and the asset manager and unregisters the fonts this importer registered.
    virtual void cleanup() = 0;
    // The document given to initWith, or null.
    virtual const std::shared_ptr<const pugi::xml_document>& configXml() const = 0;
};

}  // namespace quintavo
