/*
 * Runs the preparation as a chain of queued calls, one module at a time. For each module control
 * passes from step to exportModule, onExportComplete, saveModule and onSaverEvent, which queues
 * the next step; once _index reaches the end of the list, step has the saver write the asset list
 * instead. At most one call waits at a time, its id in _pending. Write failures go to
 * onWriteFailure and export failures to giveUp, and both release the run through endRun. rasterize
 * has to come first, since it sets the weak self pointer that the queued calls lock.
 */
#include "core/service/rasterizer/Rasterizer.hpp"

#include <algorithm>
#include <set>

#include "AppSettings.hpp"
#include "core/events/GlobalEvent.hpp"
#include "core/events/IAppEventDispatcher.hpp"
#include "core/service/filessaver/FilesSaverEventType.hpp"
#include "core/service/filessaver/IFilesSaver.hpp"
#include "core/service/rasterizer/PreparationProgress.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/ExporterGlobal.hpp"
#include "errors/KelvornError.hpp"
#include "helpers/MathHelpers.hpp"
#include "loggers/LoggerFactory.hpp"
#include "loadingscreen/LoadingScreenMessage.hpp"

namespace quintavo {

// Matches the exact pair in the order width, height: 480 by 800 gives "480_800" and is found,
// while 800 by 480 gives "800_480" and is not.
bool Rasterizer::sortsTexturesOn(int screenWidth, int screenHeight) {
    static const std::set<std::string> sortingScreens{
        "320_480", "480_800", "480_854", "540_960", "768_1024", "600_1024", "800_1280", "588_980", "420_700"};
    return sortingScreens.contains(std::to_string(screenWidth) + "_" + std::to_string(screenHeight));
}

Rasterizer::Rasterizer(std::shared_ptr<IAppEventDispatcher> bus, std::shared_ptr<IFilesSaver> saver,
                       platform::IZeroDelayQueue& queue)
    : _bus(std::move(bus)),
      _saver(std::move(saver)),
      _queue(queue),
      _logger(LoggerFactory::getLoggerOfClassFromInstance(*this)) {}

Rasterizer::~Rasterizer() {
    if (_pending != 0) _queue.cancel(_pending);
}

// The lengths are compared before anything is changed, so a mismatched call throws and leaves a
// run in progress untouched. _restarts is not reset here, because a restarted preparation comes
// through this method again.
void Rasterizer::rasterize(Containers list, std::vector<std::string> names, double scaleX, double scaleY,
                           int maxTextureSize) {
    if (!_bus) return;
    if (list.size() != names.size()) {
        throw KelvornError(KelvornError::ARGUMENT_INCOMPATIBLE,
                           "Rasterizer.rasterize: " + std::to_string(list.size()) + " modules, " +
                               std::to_string(names.size()) + " names");
    }
    // Set here and not in the constructor, where no shared_ptr owns the object yet and
    // shared_from_this would throw.
    _self = shared_from_this();
    endRun();
    PreparationProgress::showMessage(*_bus, LoadingScreenMessage::PREPARING_INIT_ASSETS);
    PreparationProgress::showPercentage(*_bus, MathHelpers::randomNumber(1, 50));
    // Starts one before the first module because step increments before it looks. With an empty
    // list the first step gets index 0 of 0 and goes straight to writing the asset list.
    _index = -1;
    _list = std::move(list);
    _names = std::move(names);
    _scaleX = scaleX;
    _scaleY = scaleY;
    _maxTextureSize = maxTextureSize;
    // Holds a weak pointer, since the rasterizer owns the saver and the saver owns this callback:
    // a strong one would close a cycle. The locked pointer keeps the rasterizer alive while the
    // event is handled.
    _saver->setCallback([self = _self](const std::string& type) {
        if (const auto rasterizer = self.lock()) rasterizer->onSaverEvent(type);
    });
    _sortTextures = sortsTexturesOn(AppSettings::SCREEN_WIDTH, AppSettings::SCREEN_HEIGHT);
    schedule(&Rasterizer::step);
}

void Rasterizer::step() {
    // The saver has written this module's atlases by now, so its exporter and bitmaps can go.
    _exporter.reset();
    post(GlobalEvent::GARBAGE_COLLECTION);
    ++_index;
    if (_index < static_cast<int>(_list.size())) {
        exportModule();
        return;
    }
    const auto saver = _saver;  // the boot chain may drop this rasterizer and the saver in the call
    saver->saveAssetsXml();
}

// The exporter is given the module's index as text, while the log and the saver use its name.
void Rasterizer::exportModule() {
    _logger->debug("Starting exporting " + moduleName());
    _exporter = std::make_shared<ExporterGlobal>(_queue, std::to_string(_index), _sortTextures,
                                                 DESTROY_TEXTURES, PADDING, _maxTextureSize);
    _exporter->setGarbageCollectionRequest([this] { post(GlobalEvent::GARBAGE_COLLECTION); });
    // The exporter calls back from a zero-delay step of its own, never from inside this call.
    _exporter->exportContainer(
        _list[static_cast<size_t>(_index)], _scaleX, _scaleY, AppSettings::ASSETS_FRAMERATE,
        [this] { onExportComplete(); }, [this](const std::string& message) { onExportFailure(message); });
}

void Rasterizer::onExportComplete() {
    _logger->debug("onCompleteExporter " + moduleName());
    PreparationProgress::showPercentage(*_bus, doneShare() * MathHelpers::randomNumber(51, 99));
    schedule(&Rasterizer::saveModule);
}

// The message is captured by value, as the reference may no longer be valid when the queued call
// runs.
void Rasterizer::onExportFailure(const std::string& message) {
    // Handled on the next turn: the exporter is not destroyed inside its own callback.
    schedule([message](Rasterizer& rasterizer) {
        rasterizer.giveUp("module " + rasterizer.moduleName() + " could not be exported: " + message);
    });
}

// The local pointers keep exporter and saver alive through the call: the saver reports before it
// returns, and a write failure reported there makes endRun drop _exporter.
void Rasterizer::saveModule() {
    const auto exporter = _exporter;
    const auto saver = _saver;
    saver->saveFromRasterizer(exporter->takeResult(), moduleName());
}

// Runs inside the saver's own call, so the next module is queued rather than started here; step
// can then release the exporter after saveModule has returned.
void Rasterizer::onSaverEvent(const std::string& type) {
    if (type == FilesSaverEventType::EXPORTER_DATA_COMPLETE) {
        PreparationProgress::showPercentage(*_bus, doneShare() * 99);
        _logger->debug("FilesSaverEventType.EXPORTER_DATA_COMPLETE");
        schedule(&Rasterizer::step);
    } else if (type == FilesSaverEventType::ASSETS_XML_COMPLETE) {
        PreparationProgress::showPercentage(*_bus, 100);
        _saver->cleanup();
        _logger->debug("FilesSaverEventType.ASSETS_XML_COMPLETE");
        // Cleared only when a run completes, so that write failures count towards the limit only
        // while they follow one another.
        _restarts = 0;
        // This event goes first: handling INITIALIZE_GAME can end in destroy, which drops the bus
        // that post needs.
        post(GlobalEvent::MOVIE_FILES_RASTERIZATION_OK);
        // The check passes now and the boot chain destroys the preparation services in this call.
        post(GlobalEvent::INITIALIZE_GAME);
    } else if (type == FilesSaverEventType::ERROR_WHILE_EXPORTING) {
        _logger->error("FilesSaverEventType.ERROR_WHILE_EXPORTING");
        onWriteFailure();
    }
}

// With MAX_RESTARTS at 3, the first three failures raise _restarts to 1, 2 and 3 and start again;
// the fourth finds 3 and gives up.
void Rasterizer::onWriteFailure() {
    endRun();
    if (_restarts >= MAX_RESTARTS) {
        giveUp("the generated files could not be written after " + std::to_string(MAX_RESTARTS) +
               " restarts");
        return;
    }
    ++_restarts;
    _logger->warning("Restarting the preparation, restart " + std::to_string(_restarts) + " of " +
                     std::to_string(MAX_RESTARTS));
    // No version key was recorded: the check fails, the old files are deleted and the movie loads again.
    post(GlobalEvent::INITIALIZE_GAME);
}

// The run is ended before the clean-up event, so no waiting call can write further files after the
// deletion. Coming from onWriteFailure, endRun has already run, and repeating it does no harm.
void Rasterizer::giveUp(const std::string& reason) {
    endRun();
    _logger->error("The preparation failed: " + reason);
    // Nothing of the failed run stays in app storage.
    post(GlobalEvent::CLEANUP_OLD_FILES);
    PreparationProgress::showFailure(*_bus);
}

// May be called repeatedly: a _pending of 0 means nothing waits, and both pointers are tested. The
// exporter is destroyed explicitly because saveModule may still hold a reference, so the reset
// alone might not end it. List, names and restart count are left alone.
void Rasterizer::endRun() {
    if (_pending != 0) _queue.cancel(_pending);
    _pending = 0;
    if (_exporter) _exporter->destroy();
    _exporter.reset();
    if (_saver) _saver->cleanup();
}

// Replaces a call still waiting, which keeps the run to a single thread of steps.
void Rasterizer::schedule(std::function<void(Rasterizer&)> part) {
    if (_pending != 0) _queue.cancel(_pending);
    _pending = _queue.add([self = _self, part = std::move(part)] {
        const auto rasterizer = self.lock();
        if (!rasterizer) return;
        // Cleared before the part runs, because the part may schedule the next call; clearing it
        // afterwards would lose that call's id and leave it impossible to cancel.
        rasterizer->_pending = 0;
        part(*rasterizer);
    });
}

void Rasterizer::post(const char* type) {
    _bus->dispatchEvent(GlobalEvent::createEventWith(type));
}

// The cap holds the share at 1 once _index has moved past the last module. An empty list would
// divide by zero, but the callers ask only after a module was exported or saved.
double Rasterizer::doneShare() const {
    const auto count = static_cast<double>(_list.size());
    return std::min(static_cast<double>(_index + 1), count) / count;
}

// endRun comes first because it still needs the saver to clear the callback. The null bus is then
// what makes a later rasterize return at once.
void Rasterizer::destroy() {
    endRun();
    _saver.reset();
    _bus.reset();
    _list.clear();
    _names.clear();
    _logger.reset();
    _self.reset();
}

}  // namespace quintavo
