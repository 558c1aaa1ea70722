/*
 * Reads the SVG document behind the preloader and the loading screen and makes single drawings
 * from it. load registers the fonts and returns the document, and make turns one of its symbols
 * into a node that stands still and takes no input. Both report failure with an error line and
 * null, so the result of load can go straight into make.
 */
#include "loadingscreen/LoadingScreenDrawings.hpp"

#include <map>
#include <set>

#include "errors/KelvornError.hpp"
#include "helpers/ClipHelpers.hpp"
#include "helpers/NumberText.hpp"
#include "loggers/ILogger.hpp"
#include "platform/art/ArtDocument.hpp"
#include "platform/art/ArtFonts.hpp"
#include "platform/art/ArtNode.hpp"
#include "platform/files/BundleFiles.hpp"

namespace quintavo {

LoadingScreenDrawings::LoadingScreenDrawings() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

std::shared_ptr<const platform::ArtDocument> LoadingScreenDrawings::load(const platform::BundleFiles& bundle,
                                                                        ILogger& logger) {
    // Fontconfig keeps what it was given for the process: each folder is registered once.
    static std::set<std::string> registeredFonts;
    // insert reports true only for a path it has not seen, so later calls skip the registration. A
    // bundle without the folder goes straight on to the document.
    if (const auto fonts = bundle.resolve(FONTS_FOLDER); fonts && registeredFonts.insert(fonts->string()).second) {
        platform::ArtFonts::registerFolder(fonts->string());
    }

    // Shared while a screen holds it: the preloader and the first loading screen are shown together.
    static std::map<std::string, std::weak_ptr<const platform::ArtDocument>> shared;
    const auto path = bundle.resolve(PATH);
    if (!path) {
        logger.error("Unable to read the screen drawings " + std::string(PATH));
        return nullptr;
    }
    // A new path gets an empty entry here. Locking it gives null, as it does once the last holder
    // has let the document go, and both cases lead to a fresh read.
    std::weak_ptr<const platform::ArtDocument>& entry = shared[path->string()];
    if (auto held = entry.lock()) return held;
    try {
        std::shared_ptr<const platform::ArtDocument> document = platform::ArtDocument::loadFile(path->string());
        entry = document;
        return document;
    } catch (const std::exception& error) {
        // The entry was not set, so the next call tries to read the file again.
        logger.error("Unable to read the screen drawings " + path->string() + " : " + error.what());
        return nullptr;
    }
}

std::shared_ptr<platform::ArtNode> LoadingScreenDrawings::make(const platform::ArtDocument* drawings,
                                                              const std::string& prefix, double layoutHeight,
                                                              double scaleX, double scaleY, ILogger& logger) {
    // The prefix "preloader" with a layout height of 480 gives "preloader320x480".
    const std::string name = prefix + "320x" + numberToText(layoutHeight);
    std::shared_ptr<platform::ArtNode> drawing = drawings ? drawings->createSymbol(name) : nullptr;
    if (!drawing) {
        logger.error("Unable to create view with class name '" + name + "' ");
        return nullptr;
    }
    drawing->setScaleX(scaleX);
    drawing->setScaleY(scaleY);
    ClipHelpers::goToFrameAndStopRecursive(*drawing, 1);
    ClipHelpers::removeMouseInteraction(*drawing);
    return drawing;
}

}  // namespace quintavo
