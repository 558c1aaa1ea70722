/*
 * Runs an export as a chain of zero-delay steps: exportContainer clears the old state and calls
 * start, step walks one child and queues the next step, and finish builds the document first and
 * the atlases after it. The walk fills _exporters, which link later cuts down to the roots;
 * _allTextureItems holds plain pointers to items owned by those exporters or by _fontSheets, so it
 * is valid only as long as they are. At most one task is queued at a time during the walk, and
 * _pending keeps its id so that fail and destroy can cancel it.
 */
#include "engine/gpu/utils/gpu_converter/exporter/ExporterGlobal.hpp"

#include <algorithm>

#include "engine/gpu/utils/gpu_converter/ConfigDocumentWriter.hpp"
#include "engine/gpu/utils/gpu_converter/ConverterXml.hpp"
#include "engine/gpu/utils/gpu_converter/consts/ExportTypes.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/ExporterFactory.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/types/ExporterTextField.hpp"
#include "errors/KelvornError.hpp"
#include "loggers/LoggerFactory.hpp"
#include "platform/runtime/ErrorGuard.hpp"

namespace quintavo {

ExporterGlobal::ExporterGlobal(platform::IZeroDelayQueue& queue, std::string name, bool sortTextures,
                               bool destroyTextures, int padding, int maxTextureSize)
    : _queue(queue),
      _name(std::move(name)),
      _sortTextures(sortTextures),
      _destroyTextures(destroyTextures),
      _padding(padding),
      _maxTextureSize(maxTextureSize),
      _logger(LoggerFactory::getLoggerOfClassFromInstance(*this)) {}

ExporterGlobal::~ExporterGlobal() { destroy(); }

bool ExporterGlobal::exportContainer(std::shared_ptr<platform::ArtContainer> container, double scaleX, double scaleY,
                                     int frameRate, OnComplete onComplete, OnFailure onFailure) {
    if (_inProgress) return false;
    resetRun();
    _container = std::move(container);
    _scaleX = scaleX;
    _scaleY = scaleY;
    _frameRate = frameRate;
    _onComplete = std::move(onComplete);
    _onFailure = std::move(onFailure);
    _ready = false;
    // Set before start(), because the first step runs inside this call and may already fail, which
    // sets the flag back to false. The return value is true even then: it says that a run was
    // started, not that it went well.
    _inProgress = true;
    start();
    return true;
}

void ExporterGlobal::start() {
    _runClock.restart();
    if (!guarded([this] {
            if (!_container) {
                throw KelvornError(KelvornError::ARGUMENT_INCOMPATIBLE,
                                   "ExporterGlobal.export: module " + _name + " has no container to walk");
            }
            _numChildren = _container->numChildren();
            // step increments before it reads, so -1 makes child 0 the first one.
            _index = -1;
        })) {
        return;
    }
    step();
}

// With 3 children the calls see _index 0, 1 and 2 and walk, then 3 and queue finish. An empty
// container queues finish on the first call.
void ExporterGlobal::step() {
    guarded([this] {
        ++_index;
        if (_index < _numChildren) {
            const Stopwatch clock;
            const double snapshotsBefore = _times.snapshots;
            walk(_container->getChildAt(_index));
            // walk adds the time of exportNode to _times.snapshots itself, so that share is taken
            // off here to avoid counting it twice: a child that took 30 ms, 22 of them in
            // exportNode, adds 8 ms to the walk stage.
            _times.walk += clock.milliseconds() - (_times.snapshots - snapshotsBefore);
            schedule(&ExporterGlobal::step);
        } else {
            _logger->debug("Total time creating snapshots " + _runClock.wholeMilliseconds() + " ms.");
            schedule(&ExporterGlobal::finish);
        }
    });
}

// Depth first, in display order from the bottom: a marked node is exported before its children
// are visited, so a fill holds only its template then and a clip shows its first frame.
void ExporterGlobal::walk(const std::shared_ptr<platform::ArtNode>& node) {
    if (!node) return;
    // An unmarked node gets no exporter, but its children are still visited, so marked nodes are
    // found at any depth.
    if (const auto props = ExporterHelpers::createExportPropsData(node.get())) {
        auto exporter = ExporterFactory::create(props->type, _frameRate);
        const Stopwatch clock;
        exporter->exportNode(*node, props->name, props->options, _scaleX, _scaleY);
        _times.snapshots += clock.milliseconds();
        _exporters.push_back(std::move(exporter));
    }
    if (!node->isContainer()) return;
    const int count = node->numChildren();
    for (int index = 0; index < count; ++index) walk(node->getChildAt(index));
}

void ExporterGlobal::finish() {
    const bool done = guarded([this] {
        // Must come before the duplicate check and createAtlases: constructInXml gives the items
        // their final names, which the atlas regions copy, and the font sheets join
        // _allTextureItems here.
        createConfigXml();
        const std::vector<std::string> duplicates = TextureItem::getDuplicateNames(_allTextureItems);
        if (!duplicates.empty()) {
            std::string names;
            for (const std::string& name : duplicates) names += (names.empty() ? "" : ",") + name;
            _logger->warning("They are duplicate texture names : " + names);
        }
        createAtlases();
        // Cleared before the callback runs, so onComplete can start the next run on this same
        // object.
        _inProgress = false;
        _ready = true;
        _exportTime = _runClock.milliseconds();
        _logger->debug("Total time " + _runClock.wholeMilliseconds() + " ms");
        _logger->debug("Time per stage: " + _times.toString());
    });
    if (!done) return;
    // The last thing the run does: the caller may destroy the exporter from here on.
    const OnComplete onComplete = _onComplete;
    // Called on a local copy, since destroy() empties the member while the callback may still be
    // executing. It stands outside guarded, so an error thrown by the callback is not reported as
    // a failed export.
    if (onComplete) onComplete();
}

void ExporterGlobal::createConfigXml() {
    Stopwatch clock;
    std::vector<ExporterTextField*> textFields;
    for (const auto& exporter : _exporters) {
        if (exporter->type() == ExportTypes::TEXTFIELD) {
            // Text fields add no items of their own to the atlases; the sheets built from all of
            // them together are added below. Both lists are gathered before link(), which removes
            // nested exporters from _exporters; the pointers stay valid because the parents then
            // own those exporters.
            textFields.push_back(static_cast<ExporterTextField*>(exporter.get()));
        } else {
            for (TextureItem* item : exporter->textureItems()) _allTextureItems.push_back(item);
        }
    }
    link();
    pugi::xml_node config = ConfigDocumentWriter::appendConfig(_configXml, _name, _scaleX, _scaleY, VERSION);
    pugi::xml_node children = ConfigDocumentWriter::appendChildren(config, {});
    for (const auto& root : _exporters) root->constructInXml(children, _scaleX, _scaleY);
    _times.writing += clock.milliseconds();

    clock.restart();
    _fontSheets = ExporterTextField::compactAndCreateTextures(config, textFields, _scaleX, _scaleY, _padding,
                                                               _maxTextureSize);
    for (const auto& sheet : _fontSheets) _allTextureItems.push_back(sheet.get());
    _times.fonts += clock.milliseconds();

    clock.restart();
    // The text is made only after the font step, which is handed the same config element.
    _result.configXml = ConverterXml::toText(config);
    _times.writing += clock.milliseconds();
}

// Every exporter is adopted by the one whose instance name is its display parent's; the ones
// left without a parent are the roots.
void ExporterGlobal::link() {
    // Each pair is met twice, as (a, b) and (b, a); the second meeting changes nothing because
    // addChild ignores a child it already holds. A missing parent name equals no instance name, so
    // such a node stays a root.
    for (const auto& a : _exporters) {
        for (const auto& b : _exporters) {
            if (a == b) continue;
            if (b->movieParentName() == a->movieName()) {
                a->addChild(b);
            } else if (a->movieParentName() == b->movieName()) {
                b->addChild(a);
            }
        }
    }
    // Done after the pairing, so the loops above never run over a changing vector. Erased
    // exporters live on through their parent's shared pointer.
    std::erase_if(_exporters, [](const auto& exporter) { return exporter->parent() != nullptr; });
}

void ExporterGlobal::createAtlases() {
    if (_sortTextures) {
        // Stable, so items that compare equal keep their walk order and the same art gives the
        // same packing order.
        std::stable_sort(_allTextureItems.begin(), _allTextureItems.end(),
                         [](const TextureItem* a, const TextureItem* b) { return TextureItem::sizeSort(*a, *b) < 0; });
    }
    std::vector<TextureItem*> remaining = _allTextureItems;
    bool first = true;
    // The first flag lets the body run once even when there are no items at all.
    while (first || !remaining.empty()) {
        first = false;
        std::vector<TextureItem*> batch = remaining;
        bool made = createOneAtlas(batch);
        // Each retry keeps just the leading items that the last try placed. With 10 items where 6
        // were placed, the batch shrinks to 6; if then only 5 are placed, it shrinks to 5. The
        // size falls every time, so the loop ends, and the items cut off stay in remaining for the
        // next atlas.
        while (!made && _lastFailedCount > 0 && static_cast<size_t>(_lastFailedCount) < batch.size()) {
            batch.resize(static_cast<size_t>(_lastFailedCount));
            made = createOneAtlas(batch);
        }
        if (!made) {
            // The batch's first item fits no atlas: it is left out, and the rest go on.
            leaveOut(*remaining.front());
            remaining.erase(remaining.begin());
            continue;
        }
        remaining.erase(remaining.begin(), remaining.begin() + static_cast<std::ptrdiff_t>(batch.size()));
        // Only after createOneAtlas has copied the pixels. The items themselves stay in
        // _allTextureItems.
        if (_destroyTextures) releaseItems(batch);
        if (_requestGarbageCollection) _requestGarbageCollection();
    }
    _logger->debug("Num atlases created = " + std::to_string(_result.atlases.size()));
}

bool ExporterGlobal::createOneAtlas(const std::vector<TextureItem*>& items) {
    Stopwatch clock;
    RectanglePacker packer(64, 64, _padding);
    // Gives the number of items placed, so the batch fits only when it equals the batch size. On a
    // miss createAtlases reads the member to choose the next batch, and nothing is added to the
    // result.
    _lastFailedCount = ExporterHelpers::tryToPack(packer, items, _padding, _maxTextureSize);
    const bool fits = _lastFailedCount == static_cast<int>(items.size());
    _logger->debug("Total time packing " + clock.wholeMilliseconds() + " ms; correct =" + (fits ? "true" : "false") +
                   " , numRects " + std::to_string(items.size()) + ", area WH " + std::to_string(packer.width()) + "x" +
                   std::to_string(packer.height()));
    _times.packing += clock.milliseconds();
    if (!fits) return false;

    clock.restart();
    // Drawn straight in the form it is handed over: only the regions' pixels are converted.
    ExportedAtlas atlas{platform::Bitmap(packer.width(), packer.height(), 0x00000000), {}};
    for (TextureItem* item : items) {
        const platform::ArtBitmap& graphic = *item->graphic();
        const PackRect& place = item->positioningRect();
        atlas.subTextures.push_back({item->textureName(), place.x, place.y, graphic.width(), graphic.height(),
                                     item->frameX(), item->frameY(), item->frameWidth(), item->frameHeight()});
        graphic.copyStraightInto(atlas.bitmap, place.x, place.y);
    }
    _result.atlases.push_back(std::move(atlas));
    _logger->debug("Total time drawing " + clock.wholeMilliseconds() + " ms.");
    _times.atlases += clock.milliseconds();
    return true;
}

void ExporterGlobal::leaveOut(TextureItem& item) {
    const PackRect size = item.rect();
    _logger->warning("The texture " + item.textureName() + " of " + std::to_string(size.width) + "x" +
                     std::to_string(size.height) + " pixels fits no atlas of at most " +
                     std::to_string(_maxTextureSize) + "x" + std::to_string(_maxTextureSize) +
                     " with a padding of " + std::to_string(_padding) + ", left out");
    // Last, because the warning reads the item's name and size.
    if (_destroyTextures) item.destroy();
}

void ExporterGlobal::releaseItems(const std::vector<TextureItem*>& items) {
    for (TextureItem* item : items) item->destroy();
}

void ExporterGlobal::schedule(void (ExporterGlobal::*next)()) {
    _pending = _queue.add([this, next] {
        // Cleared before the call: next may queue a further step and store its id here, which
        // clearing afterwards would lose. finish may also end with the exporter destroyed, so
        // nothing may touch this object after the call.
        _pending = 0;
        (this->*next)();
    });
}

template <typename Part>
bool ExporterGlobal::guarded(Part&& part) {
    try {
        part();
        return true;
    } catch (...) {
        fail(std::current_exception());
        return false;
    }
}

// Called from within guarded's catch block. The state is settled before the rethrow, so without
// onFailure the object is already out of the run when the error reaches the caller, and guarded
// then returns no value at all.
void ExporterGlobal::fail(const std::exception_ptr& error) {
    const std::string message = platform::ErrorGuard::describe(error);
    _inProgress = false;
    _failure = message;
    if (_pending != 0) _queue.cancel(_pending);
    _pending = 0;
    _logger->error("Unable to export module " + _name + " : " + message);
    if (!_onFailure) std::rethrow_exception(error);
    // Reported from a step of its own, like a completion: never from inside exportContainer.
    _pending = _queue.add([this, message] {
        _pending = 0;
        // Copied for the same reason as onComplete in finish: the callback may destroy this
        // exporter.
        const OnFailure onFailure = _onFailure;
        onFailure(message);
    });
}

void ExporterGlobal::resetRun() {
    // Before linking the list holds all exporters made so far, afterwards only the roots, which
    // destroy their children in turn. The plain pointers in _allTextureItems are dropped below
    // without being read.
    for (const auto& exporter : _exporters) exporter->destroy();
    _exporters.clear();
    for (const auto& sheet : _fontSheets) sheet->destroy();
    _fontSheets.clear();
    _allTextureItems.clear();
    _configXml.reset();
    _result = {};
    _times = {};
    _failure.reset();
    _exportTime = 0;
    _lastFailedCount = 0;
}

void ExporterGlobal::destroy() {
    // This also cancels a failure report still waiting in the queue, so onFailure is not called
    // after destroy(). Calling it again, as the destructor does, finds nothing left to release.
    if (_pending != 0) _queue.cancel(_pending);
    _pending = 0;
    resetRun();
    _inProgress = false;
    _container.reset();
    _onComplete = nullptr;
    _onFailure = nullptr;
    _requestGarbageCollection = nullptr;
}

}  // namespace quintavo
