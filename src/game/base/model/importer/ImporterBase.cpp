/*
 * Turns `child` elements into display objects by borrowing a converter importer for each element's
 * type, and keeps the text fields' font registry in step with the document. initWith stores the
 * document and the asset manager before it registers fonts, because registration reads both, and
 * construct passes the same asset manager to the importer factory. The list of registered faces
 * links initWith to cleanup, which undoes just those registrations.
 */
#include "game/base/model/importer/ImporterBase.hpp"

#include "core/service/filesloader/IAppAssetManager.hpp"
#include "engine/gpu/utils/gpu_converter/ConfigDocumentReader.hpp"
#include "engine/gpu/utils/gpu_converter/ConverterXml.hpp"
#include "engine/gpu/utils/gpu_converter/importer/DocumentTextures.hpp"
#include "engine/gpu/utils/gpu_converter/importer/ImporterFactory.hpp"
#include "engine/gpu/utils/gpu_converter/importer/types/ImporterBase.hpp"
#include "loggers/LoggerFactory.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TextField.hpp"

namespace quintavo::game {

ImporterBase::ImporterBase() = default;

ImporterBase::~ImporterBase() = default;

ILogger& ImporterBase::logger() {
    if (!_logger) _logger = LoggerFactory::getLoggerOfClassFromInstance(*this);
    return *_logger;
}

void ImporterBase::initWith(std::shared_ptr<const pugi::xml_document> configXml,
                            std::shared_ptr<IAppAssetManager> assetMng) {
    _configXml = std::move(configXml);
    _assetMng = std::move(assetMng);
    // A second initWith without a cleanup between appends to the same face list, so one later
    // cleanup covers the fonts of both documents.
    registerFonts();
}

void ImporterBase::registerFonts() {
    if (!_configXml || !_assetMng) return;
    const auto fonts = _configXml->document_element().child("fonts");
    for (const auto& font : fonts.children("font")) {
        const std::string face = font.child("info").attribute("face").as_string();
        // Two `font` elements with the same face give one registration: the first that can be
        // built wins, and a failed one leaves the face open for the next.
        if (platform::TextField::getBitmapFont(face)) continue;
        const auto record = ConfigDocumentReader::readFont(font);
        if (!record) continue;
        auto made = DocumentTextures::makeFont(_assetMng->getTexture(record->textureID), *record);
        if (!made) continue;
        platform::TextField::registerBitmapFont(std::move(made), face);
        _registeredFonts.push_back(face);
    }
}

std::shared_ptr<platform::DisplayObject> ImporterBase::construct(const pugi::xml_node& xml,
                                                                 platform::DisplayObjectContainer* intoContainer) {
    auto importer = ImporterFactory::getImporter(xml.attribute("type").as_string(), _assetMng);
    if (!importer) {
        logger().error("Unable to create child from xml : " + ConverterXml::toText(xml));
        return nullptr;
    }
    // Catching here lets control reach returnImporter, so a failed create still gives the borrowed
    // importer back.
    try {
        importer->create(xml);
    } catch (const std::exception&) {
        logger().error("Unable to create child from xml : " + ConverterXml::toText(xml));
    }
    // The view is taken before the importer is handed back, since the move leaves `importer`
    // empty.
    std::shared_ptr<platform::DisplayObject> view = importer->view();
    if (intoContainer && view) intoContainer->addChild(view);
    ImporterFactory::returnImporter(std::move(importer));
    return view;
}

void ImporterBase::cleanup() {
    _configXml.reset();
    _assetMng.reset();
    for (const std::string& face : _registeredFonts) platform::TextField::unregisterBitmapFont(face);
    _registeredFonts.clear();
}

void ImporterBase::destroy() {
    cleanup();
    _logger.reset();
    _registeredFonts.shrink_to_fit();
}

}  // namespace quintavo::game
