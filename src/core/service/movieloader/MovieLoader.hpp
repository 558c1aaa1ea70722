#pragma once

#include <memory>
#include <string>

#include "core/service/movieloader/IMovieLoader.hpp"
#include "platform/runtime/IZeroDelayQueue.hpp"

namespace quintavo {

class IAppEventDispatcher;
class ILogger;
namespace platform {
class ArtDocument;
class BundleFiles;
}  // namespace platform

// Reads the art movie in a zero-delay call of its own, so that the loading screen draws the
// loading message before the document is parsed. A movie that cannot be read, or is no SVG
// document, is logged and shown on the loading screen as a failed preparation: it lies in the
// read-only bundle, so reading it again would fail the same way.
class MovieLoader final : public IMovieLoader {
  public:
    static constexpr const char* MOVIE_PATH = "assets/movie/applet.svg";

    // The queue outlives the loader.
    MovieLoader(std::shared_ptr<IAppEventDispatcher> bus, std::shared_ptr<platform::BundleFiles> bundle,
                platform::IZeroDelayQueue& queue);
    ~MovieLoader() override;
    MovieLoader(const MovieLoader&) = delete;
    MovieLoader& operator=(const MovieLoader&) = delete;

    // A load that is still waiting is replaced, so each call announces one completion at most.
    void startLoading() override;
    std::shared_ptr<platform::ArtNode> getAsset(const std::string& name) override;

    // Cancels a waiting load and drops the movie, the bus and the logger; later calls do nothing.
    void destroy() override;

  private:
    void load();
    void cancelPendingLoad();

    std::shared_ptr<IAppEventDispatcher> _bus;
    std::shared_ptr<platform::BundleFiles> _bundle;
    platform::IZeroDelayQueue& _queue;
    std::shared_ptr<ILogger> _logger;
    std::shared_ptr<platform::ArtDocument> _movie;
    platform::TaskId _pending = 0;
};

}  // namespace quintavo
