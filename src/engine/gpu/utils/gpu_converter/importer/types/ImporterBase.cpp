/*
 * Holds what importers share: the texture holder, the finished view, a lazily taken logger and the
 * building of child elements. A concrete create may call createChild, which borrows another
 * importer from the factory and runs its create, so a document is built by recursion between the
 * two. A file-wide depth count, shared by all importers, bounds that recursion.
 */
#include "engine/gpu/utils/gpu_converter/importer/types/ImporterBase.hpp"

#include <exception>

#include "engine/gpu/utils/gpu_converter/ConfigDocumentReader.hpp"
#include "engine/gpu/utils/gpu_converter/ConverterXml.hpp"
#include "engine/gpu/utils/gpu_converter/importer/ImporterFactory.hpp"
#include "errors/KelvornError.hpp"
#include "loggers/LoggerFactory.hpp"

namespace quintavo {

namespace {

// How many child elements are being built inside one another right now (one thread).
int nestingDepth = 0;

// Counts one level for as long as it lives, so the count also drops back when a create throws.
class NestingLevel {
public:
    NestingLevel() { ++nestingDepth; }
    ~NestingLevel() { --nestingDepth; }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;
};

}  // namespace

ImporterBase::ImporterBase(std::string type) : _type(std::move(type)) {}

void ImporterBase::init(std::shared_ptr<ITextureHolder> holder) {
    _holder = std::move(holder);
}

// Lets go of the view without touching it, so one already handed to a caller or placed in a parent
// lives on. The type word stays, since the factory still needs it to find the pool.
void ImporterBase::cleanup() {
    _holder.reset();
    _view.reset();
}

// Unlike cleanup, this also takes the view out of its parent and clears the type word, so the
// importer cannot go back to a pool.
void ImporterBase::destroy() {
    if (_view) {
        _view->removeFromParent(true);
        _view.reset();
    }
    _holder.reset();
    _logger.reset();
    _type.clear();
}

ITextureHolder& ImporterBase::holder() const {
    if (!_holder) throw KelvornError(KelvornError::NOT_INITIALIZED, "The importer has no texture holder");
    return *_holder;
}

ILogger& ImporterBase::logger() {
    // Taken on first use: in the base's constructor the concrete class is not known yet.
    if (!_logger) _logger = LoggerFactory::getLoggerOfClassFromInstance(*this);
    return *_logger;
}

// Scale is left to the concrete importer.
void ImporterBase::setGlobalPropsOnView(platform::DisplayObject& view, const ConfigChildVO& record) {
    view.setX(static_cast<float>(record.x));
    view.setY(static_cast<float>(record.y));
    view.setPivotX(static_cast<float>(record.pivotX));
    view.setPivotY(static_cast<float>(record.pivotY));
    view.setName(record.name);
}

std::shared_ptr<platform::DisplayObject> ImporterBase::createChild(const pugi::xml_node& child,
                                                                   bool withMessage) {
    // Checked before borrowing, so a refused child takes no importer from the pools. The outermost
    // create does not count unless it was itself started by createChild.
    if (nestingDepth >= ConfigDocumentReader::MAX_DEPTH) {
        logger().error("Unable to create child from xml : " + ConverterXml::toText(child) +
                       "; nested deeper than " + std::to_string(ConfigDocumentReader::MAX_DEPTH) + " levels");
        return nullptr;
    }
    auto importer = ImporterFactory::getImporter(ConverterXml::readText(child, "type"), _holder);
    // The factory has already logged the unknown type word.
    if (!importer) return nullptr;
    std::shared_ptr<platform::DisplayObject> view;
    try {
        const NestingLevel level;
        importer->create(child);
        // Copied out before the return below, which resets the importer's own pointer. If create
        // throws, this is skipped and the result stays null.
        view = importer->view();
    } catch (const std::exception& e) {
        logger().error("Unable to create child from xml : " + ConverterXml::toText(child) +
                       (withMessage ? std::string("; message ") + e.what() : std::string()));
    }
    // Reached after success and after a caught exception alike, so a failed child still gives its
    // importer back.
    ImporterFactory::returnImporter(std::move(importer));
    return view;
}

}  // namespace quintavo
