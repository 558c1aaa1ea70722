/*
 * Loads the movie in two turns: startLoading shows the first progress and queues load, which
 * parses the document and announces MOVIE_FILES_LOAD_COMPLETE on the bus. _pending is the id of
 * the queued call, with 0 for none, so that a new start, destroy or the destructor can cancel it.
 * getAsset makes its symbols from the movie that the last complete load left in _movie.
 */
#include "core/service/movieloader/MovieLoader.hpp"

#include <exception>

#include "core/events/GlobalEvent.hpp"
#include "core/events/IAppEventDispatcher.hpp"
#include "core/service/rasterizer/PreparationProgress.hpp"
#include "loggers/LoggerFactory.hpp"
#include "platform/art/ArtDocument.hpp"
#include "platform/art/ArtError.hpp"
#include "platform/files/BundleFiles.hpp"
#include "loadingscreen/LoadingScreenMessage.hpp"

namespace quintavo {

MovieLoader::MovieLoader(std::shared_ptr<IAppEventDispatcher> bus,
                         std::shared_ptr<platform::BundleFiles> bundle, platform::IZeroDelayQueue& queue)
    : _bus(std::move(bus)),
      _bundle(std::move(bundle)),
      _queue(queue),
      _logger(LoggerFactory::getLoggerOfClassFromInstance(*this)) {}

MovieLoader::~MovieLoader() {
    // The queued call holds a bare this, so it must not outlive the loader.
    cancelPendingLoad();
}

void MovieLoader::startLoading() {
    // destroy drops the bus, so a null bus marks a loader that is finished.
    if (!_bus) return;
    _logger->debug("startLoading");
    PreparationProgress::showMessage(*_bus, LoadingScreenMessage::LOADING_INIT_ASSETS);
    // Just above 0, since 0 would show no percentage at all.
    PreparationProgress::showPercentage(*_bus, 0.01);
    cancelPendingLoad();
    _pending = _queue.add([this] {
        // Cleared before load runs: a listener may call startLoading during the load, and its new
        // id must not be overwritten afterwards.
        _pending = 0;
        load();
    });
}

void MovieLoader::load() {
    std::shared_ptr<platform::ArtDocument> movie;
    std::string reason;
    const auto path = _bundle->resolve(MOVIE_PATH);
    if (!path) {
        reason = std::string("the bundle refuses the path ") + MOVIE_PATH;
    } else {
        try {
            movie = platform::ArtDocument::loadFile(path->string());
        } catch (const std::exception& error) {
            reason = error.what();
        }
    }
    // A refused path and an exception from the parser both end here, with the cause in reason.
    if (!movie) {
        // The movie held from an earlier load stays: only a complete load replaces it.
        _logger->error("Unable to load asset!!!", reason);
        PreparationProgress::showFailure(*_bus);
        return;
    }
    // Stored before the event goes out, so a listener can already call getAsset.
    _movie = std::move(movie);
    PreparationProgress::showMessage(*_bus, LoadingScreenMessage::LOADING_INIT_ASSETS);
    PreparationProgress::showPercentage(*_bus, 100);
    _bus->dispatchEvent(GlobalEvent::createEventWith(GlobalEvent::MOVIE_FILES_LOAD_COMPLETE));
}

std::shared_ptr<platform::ArtNode> MovieLoader::getAsset(const std::string& name) {
    // The logger is null only after destroy; without it a miss could not be reported.
    if (!_logger) return nullptr;
    std::shared_ptr<platform::ArtNode> symbol;
    std::string reason;
    std::string knownNames;
    if (_movie) {
        try {
            symbol = _movie->createSymbol(name);
        } catch (const std::exception& error) {
            reason = error.what();
        }
        for (const std::string& known : _movie->symbolNames())
            knownNames += (knownNames.empty() ? "" : ",") + known;
    }
    if (symbol) return symbol;
    // With no movie loaded the list of known names stays empty, and so does reason.
    const std::string line = "Unable to getAsset with name " + name + ", known Names are " + knownNames;
    if (reason.empty()) {
        _logger->error(line);
    } else {
        _logger->error(line, reason);
    }
    return nullptr;
}

void MovieLoader::cancelPendingLoad() {
    if (_pending != 0) _queue.cancel(_pending);
    _pending = 0;
}

void MovieLoader::destroy() {
    // The waiting load goes first, because load uses the bundle and the bus without checking them.
    cancelPendingLoad();
    _movie.reset();
    _bundle.reset();
    _bus.reset();
    _logger.reset();
}

}  // namespace quintavo
