#pragma once

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "engine/gpu/utils/gpu_converter/ConfigChildVO.hpp"
#include "engine/gpu/utils/gpu_converter/importer/ITextureHolder.hpp"
#include "interfaces/IDestroyable.hpp"
#include "loggers/ILogger.hpp"
#include "platform/display/DisplayObject.hpp"

namespace quintavo {

// The base of the importers of the converter's type words. An importer is lent by
// ImporterFactory bound to a texture holder, builds the view of one `child` element of the
// configuration document with create, and goes back to its pool, where cleanup unbinds it. The
// view then belongs to whoever took it.
class ImporterBase : public IDestroyable {
public:
    explicit ImporterBase(std::string type);
    ~ImporterBase() override = default;
    ImporterBase(const ImporterBase&) = delete;
    ImporterBase& operator=(const ImporterBase&) = delete;

    // Builds the view of one `child` element; throws when it cannot be built, and then holds no
    // view of it.
    virtual void create(const pugi::xml_node& xml) = 0;

    void init(std::shared_ptr<ITextureHolder> holder);
    // Unbinds the holder and forgets the view without disposing it.
    void cleanup();
    // Disposes a view still referred to (removing it from its parent first) and drops the rest.
    void destroy() override;

    const std::string& type() const { return _type; }
    // The view of the last create; nullptr after cleanup.
    const std::shared_ptr<platform::DisplayObject>& view() const { return _view; }

protected:
    // Throws KelvornError NOT_INITIALIZED when no holder is bound.
    ITextureHolder& holder() const;
    ILogger& logger();
    void setView(std::shared_ptr<platform::DisplayObject> view) { _view = std::move(view); }

    // Position, pivot and name from the element; the type-specific attributes are each
    // importer's own.
    static void setGlobalPropsOnView(platform::DisplayObject& view, const ConfigChildVO& record);

    // The view of one child element, built by an importer of its type borrowed from the factory
    // and returned to it. nullptr when the type word has no importer (the factory logs it) or
    // when building fails; a failure is logged at ERROR with the element's XML text and, when asked,
    // the error's message. Nesting deeper than ConfigDocumentReader::MAX_DEPTH is not followed.
    std::shared_ptr<platform::DisplayObject> createChild(const pugi::xml_node& child, bool withMessage);

private:
    std::shared_ptr<platform::DisplayObject> _view;
    std::shared_ptr<ITextureHolder> _holder;
    std::shared_ptr<ILogger> _logger;
    std::string _type;
};

}  // namespace quintavo
