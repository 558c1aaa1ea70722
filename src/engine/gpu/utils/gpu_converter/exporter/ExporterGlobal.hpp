#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "engine/gpu/utils/gpu_converter/exporter/ExportStageTimes.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/ExportedModule.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/ExporterBase.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/Stopwatch.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/pack/TextureItem.hpp"
#include "interfaces/IDestroyable.hpp"
#include "loggers/ILogger.hpp"
#include "platform/art/ArtContainer.hpp"
#include "platform/runtime/IZeroDelayQueue.hpp"

namespace quintavo {

class ExporterTextField;

// Exports one module container of the art: walks its display tree one child of the container per
// zero-delay step (so the loading screen keeps drawing), makes an exporter per marked node, links
// them into a tree by instance names, writes the configuration document, has the bitmap fonts
// built, packs every texture into as many atlases as needed and draws them.
//
// A run ends either with onComplete, after which result() holds the hand-over for the
// generated-files store, or with onFailure and the error's text: a badly named node, an exported
// node inside an image, clip or text field, a missing container or a drawing that fails stop the
// run, and no further step runs. Without onFailure the error is thrown on to the caller of the
// step (the loop's handler of uncaught errors).
class ExporterGlobal final : public IDestroyable {
public:
    static constexpr const char* VERSION = "1.0.0a";
    static constexpr int DEFAULT_PADDING = 2;
    static constexpr int DEFAULT_FRAME_RATE = 30;
    static constexpr int DEFAULT_MAX_TEXTURE_SIZE = 2048;

    using OnComplete = std::function<void()>;
    using OnFailure = std::function<void(const std::string& message)>;

    // name: the module's index in the run as decimal text.
    ExporterGlobal(platform::IZeroDelayQueue& queue, std::string name, bool sortTextures, bool destroyTextures = true,
                   int padding = DEFAULT_PADDING, int maxTextureSize = DEFAULT_MAX_TEXTURE_SIZE);
    ~ExporterGlobal() override;
    ExporterGlobal(const ExporterGlobal&) = delete;
    ExporterGlobal& operator=(const ExporterGlobal&) = delete;

    // The runtime's garbage-collection request, asked for after each atlas; none by default.
    void setGarbageCollectionRequest(std::function<void()> request) { _requestGarbageCollection = std::move(request); }

    // False, changing nothing, while a run is in progress. Otherwise starts a run and walks the
    // container's first child before it returns; the rest follows in zero-delay steps. Both
    // callbacks come from a zero-delay step, never from inside this call.
    bool exportContainer(std::shared_ptr<platform::ArtContainer> container, double scaleX, double scaleY,
                         int frameRate, OnComplete onComplete, OnFailure onFailure = {});

    bool inProgress() const { return _inProgress; }
    // True once a run has completed.
    bool ready() const { return _ready; }
    // The error text of a run that failed.
    const std::optional<std::string>& failure() const { return _failure; }
    double exportTime() const { return _exportTime; }
    const ExportStageTimes& stageTimes() const { return _times; }

    // The configuration document of the last run (its `config` element).
    pugi::xml_node configXml() const { return _configXml.document_element(); }
    // The document's text and the atlases (images and regions, atlas 0 first) of the last run.
    const ExportedModule& result() const { return _result; }
    // Hands the result over and leaves it empty: its atlases are large.
    ExportedModule takeResult() { return std::exchange(_result, {}); }
    // Every texture item of the run, in the order they were packed when sorting is on; their
    // bitmaps are released once in an atlas when destroying textures is on.
    const std::vector<TextureItem*>& allTextureItems() const { return _allTextureItems; }
    // After linking: the root exporters, in walk order.
    const std::vector<std::shared_ptr<ExporterBase>>& exporters() const { return _exporters; }

    // Cancels the pending step, destroys the exporters and their texture items and drops the
    // atlases. The caller stores the result first.
    void destroy() override;

private:
    void start();
    void step();
    void finish();
    void walk(const std::shared_ptr<platform::ArtNode>& node);
    void createConfigXml();
    void link();
    void createAtlases();
    bool createOneAtlas(const std::vector<TextureItem*>& items);
    void leaveOut(TextureItem& item);
    void releaseItems(const std::vector<TextureItem*>& items);

    void schedule(void (ExporterGlobal::*next)());
    // Runs one part of the run; an error there ends the run and is reported.
    template <typename Part>
    bool guarded(Part&& part);
    void fail(const std::exception_ptr& error);
    void resetRun();

    platform::IZeroDelayQueue& _queue;
    std::string _name;
    bool _sortTextures;
    bool _destroyTextures;
    int _padding;
    int _maxTextureSize;
    std::function<void()> _requestGarbageCollection;
    std::shared_ptr<ILogger> _logger;

    std::shared_ptr<platform::ArtContainer> _container;
    double _scaleX = 1;
    double _scaleY = 1;
    int _frameRate = DEFAULT_FRAME_RATE;
    OnComplete _onComplete;
    OnFailure _onFailure;

    bool _inProgress = false;
    bool _ready = false;
    std::optional<std::string> _failure;
    platform::TaskId _pending = 0;
    Stopwatch _runClock;
    double _exportTime = 0;
    ExportStageTimes _times;
    int _numChildren = 0;
    int _index = -1;
    std::vector<std::shared_ptr<ExporterBase>> _exporters;
    pugi::xml_document _configXml;
    std::vector<TextureItem*> _allTextureItems;
    std::vector<std::unique_ptr<TextureItem>> _fontSheets;
    int _lastFailedCount = 0;
    ExportedModule _result;
};

}  // namespace quintavo
