#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/service/rasterizer/IRasterizer.hpp"
#include "platform/runtime/IZeroDelayQueue.hpp"

namespace quintavo {

class ExporterGlobal;
class IAppEventDispatcher;
class IFilesSaver;
class ILogger;

// Exports the modules one after the other, each part of the run in a zero-delay call of its own so
// that the loading screen keeps drawing: a step makes the module's exporter, the exporter walks
// and packs the container, the saver writes the module's files, the next step releases that
// exporter and goes on; after the last module the saver writes the stored asset list and the run
// ends with GlobalEvent::MOVIE_FILES_RASTERIZATION_OK and GlobalEvent::INITIALIZE_GAME.
//
// A write that fails ends the run with GlobalEvent::INITIALIZE_GAME alone, which prepares again
// from a fresh load of the movie; after MAX_RESTARTS such restarts in a row the next failure gives
// up. An export that fails (a module symbol that could not be made, a node that breaks the art's
// rules) gives up at once, since the same art fails the same way again. Giving up deletes what the
// run wrote and shows PreparationProgress::PREPARATION_FAILED on the loading screen.
//
// Held by a std::shared_ptr (rasterize needs shared_from_this): the boot chain drops it from inside
// its own saver handler, and it stays alive until that handler returns.
class Rasterizer final : public IRasterizer, public std::enable_shared_from_this<Rasterizer> {
  public:
    static constexpr int MAX_RESTARTS = 3;
    static constexpr int PADDING = 2;
    static constexpr bool DESTROY_TEXTURES = true;

    // Whether the exporter sorts its textures by size on a screen of that size in pixels.
    static bool sortsTexturesOn(int screenWidth, int screenHeight);

    // The queue outlives the rasterizer.
    Rasterizer(std::shared_ptr<IAppEventDispatcher> bus, std::shared_ptr<IFilesSaver> saver,
               platform::IZeroDelayQueue& queue);
    ~Rasterizer() override;
    Rasterizer(const Rasterizer&) = delete;
    Rasterizer& operator=(const Rasterizer&) = delete;

    // A run in progress is dropped and a new one starts. names must match list in length
    // (KelvornError ARGUMENT_INCOMPATIBLE otherwise).
    void rasterize(Containers list, std::vector<std::string> names, double scaleX, double scaleY,
                   int maxTextureSize) override;

    // Destroys the current exporter, cancels the waiting call, clears the saver's callback and
    // drops every reference; later calls do nothing.
    void destroy() override;

  private:
    void step();
    void exportModule();
    void onExportComplete();
    void onExportFailure(const std::string& message);
    void saveModule();
    void onSaverEvent(const std::string& type);
    void onWriteFailure();
    void giveUp(const std::string& reason);
    // Releases what the run holds: the exporter, the waiting call and the saver's callback.
    void endRun();

    void schedule(std::function<void(Rasterizer&)> part);
    void post(const char* type);
    // The share of the modules done once the current one is: min(index + 1, n) / n.
    double doneShare() const;
    const std::string& moduleName() const { return _names[static_cast<size_t>(_index)]; }

    std::shared_ptr<IAppEventDispatcher> _bus;
    std::shared_ptr<IFilesSaver> _saver;
    platform::IZeroDelayQueue& _queue;
    std::shared_ptr<ILogger> _logger;
    std::weak_ptr<Rasterizer> _self;

    int _index = -1;
    Containers _list;
    std::vector<std::string> _names;
    double _scaleX = 1;
    double _scaleY = 1;
    int _maxTextureSize = 0;
    bool _sortTextures = false;
    // Shared, so that a call that reads its result keeps it while the exporter is replaced.
    std::shared_ptr<ExporterGlobal> _exporter;
    platform::TaskId _pending = 0;
    int _restarts = 0;
};

}  // namespace quintavo
