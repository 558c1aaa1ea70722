#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "AppConfig.hpp"
#include "AppSettings.hpp"
#include "core/events/AppCommandMap.hpp"
#include "core/events/AppEventDispatcher.hpp"
#include "core/events/GlobalEvent.hpp"
#include "core/model/achievements/AchievementsData.hpp"
#include "core/model/appdata/AppData.hpp"
#include "core/model/resolutionmatcher/ResolutionMatcher.hpp"
#include "core/service/filescleanup/IFilesCleanup.hpp"
#include "core/service/filessaver/IFilesSaver.hpp"
#include "core/service/movieloader/IMovieLoader.hpp"
#include "core/service/rasterizer/IRasterizer.hpp"
#include "core/service/versionchecker/IVersionChecker.hpp"
#include "helpers/NumberText.hpp"
#include "loadingscreen/LoadingScreenEvent.hpp"
#include "platform/display/GpuContext.hpp"
#include "platform/files/AppStorage.hpp"
#include "platform/files/BundleFiles.hpp"
#include "platform/injector/Injector.hpp"
#include "platform/runtime/ErrorGuard.hpp"
#include "platform/runtime/ZeroDelayQueue.hpp"
#include "support/RecordedLogging.hpp"
#include "support/store/TemporaryFolder.hpp"
#include "support/tracking/RecordingAppTracker.hpp"
#include "support/url/RecordingUrlOpener.hpp"
#include "utils/random/RandomSource.hpp"

namespace quintavo::test {

inline std::string rasterFixture(const std::string& name) {
    return std::string(QUINTAVO_TEST_FIXTURES) + "/" + name;
}

// A software renderer's GPU context that states the profile it runs, as the headless driver does.
class SoftwareGpu {
  public:
    explicit SoftwareGpu(platform::GpuProfile profile = platform::GpuProfile::Baseline) {
        _surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
        _renderer = SDL_CreateSoftwareRenderer(_surface);
        if (_renderer == nullptr) throw std::runtime_error(SDL_GetError());
        context = std::make_shared<platform::GpuContext>(_renderer, profile);
    }
    ~SoftwareGpu() {
        context.reset();
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_surface);
    }
    SoftwareGpu(const SoftwareGpu&) = delete;
    SoftwareGpu& operator=(const SoftwareGpu&) = delete;

    std::shared_ptr<platform::GpuContext> context;

  private:
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
};

// The whole preparation as the app wires it, on a bundle and an app storage in a fresh folder, with
// the loop's zero-delay turns run by the test. The preparation services and commands come from the
// app's configuration tables; the boot chain's answer to GlobalEvent::INITIALIZE_GAME is stood in
// for by a command that does what it does: check, then either drop the preparation services and
// load the menus, or clean up and load the movie.
//
// Every loading-screen post and the events of the preparation are recorded in one sequence, as
// "message TEXT", "percentage N" and the event types. One instance is one device of the given screen.
class Preparation {
  public:
    static constexpr const char* MOVIE = "assets/movie/applet.svg";
    static constexpr const char* FAILED = "message The marbles could not be prepared";

    explicit Preparation(int screenWidth = 320, int screenHeight = 480) {
        AppSettings::setScreenResolution(screenWidth, screenHeight);
        // Every random percentage is the middle of its range: 25.5 for 1 to 50, 75 for 51 to 99.
        RandomSource::global().script([] { return 0.5; });
        guard.setHandler([this](const platform::UncaughtError& error) { uncaught.push_back(error.text); });
    }
    ~Preparation() {
        injector.destroy();
        RandomSource::global().clearScript();
        AppSettings::setScreenResolution(_screenWidth, _screenHeight);
    }

    // The movie of the bundle: a copy of a fixture file, or the text given.
    void putMovieFile(const std::string& fixture) {
        folder.put(std::filesystem::path("bundle") / MOVIE, TemporaryFolder::read(rasterFixture(fixture)));
    }
    void putMovieText(const std::string& text) { folder.put(std::filesystem::path("bundle") / MOVIE, text); }

    // Wires everything for the screen set now.
    void wire(platform::GpuProfile profile = platform::GpuProfile::Baseline) {
        gpu = std::make_unique<SoftwareGpu>(profile);
        injector.mapValue<IAppEventDispatcher>(bus);
        injector.mapValue<platform::AppStorage>(storage);
        injector.mapValue<platform::BundleFiles>(
            std::make_shared<platform::BundleFiles>(folder.path() / "bundle"));
        injector.mapValue<platform::IZeroDelayQueue>(
            std::shared_ptr<platform::IZeroDelayQueue>(&tasks, [](platform::IZeroDelayQueue*) {}));
        injector.mapValue<platform::GpuContext>(gpu->context);
        injector.mapValue<IResolutionMatcher>(
            std::make_shared<ResolutionMatcher>(AppSettings::SCREEN_WIDTH, AppSettings::SCREEN_HEIGHT));
        injector.mapValue<IAppData>(appData);
        for (const auto& row : AppConfig::injectorRows()) {
            if (row.destroyedOnUnmap) row.map(injector);
        }

        for (const char* type :
             {LoadingScreenEvent::SHOW_MESSAGE, LoadingScreenEvent::SHOW_LOADING_PERCENTAGE}) {
            bus->addEventListener(type, [this](const PooledEvent& event) {
                const auto& shown = static_cast<const LoadingScreenEvent&>(event);
                posts.push_back(event.type() == LoadingScreenEvent::SHOW_MESSAGE
                                    ? "message " + shown.message()
                                    : "percentage " + numberToText(shown.loadingPercentage()));
            });
        }
        for (const char* type :
             {GlobalEvent::INITIALIZE_GAME, GlobalEvent::CLEANUP_OLD_FILES, GlobalEvent::LOAD_MOVIE_FILES,
              GlobalEvent::MOVIE_FILES_LOAD_COMPLETE, GlobalEvent::GARBAGE_COLLECTION,
              GlobalEvent::MOVIE_FILES_RASTERIZATION_OK, GlobalEvent::LOAD_MENUS}) {
            bus->addEventListener(type, [this](const PooledEvent& event) { posts.push_back(event.type()); });
        }

        commands.mapTo(GlobalEvent::INITIALIZE_GAME, [](platform::Injector& injector, const PooledEvent&) {
            return std::make_shared<BootChainCheck>(injector);
        });
        for (const auto& row : AppConfig::commandRows()) {
            if (std::find(PREPARATION_COMMANDS.begin(), PREPARATION_COMMANDS.end(),
                          std::string(row.commandName)) != PREPARATION_COMMANDS.end()) {
                row.map(commands);
            }
        }
    }

    // Starts as the boot chain does and turns the loop until nothing is waiting.
    void prepare() {
        bus->dispatchEvent(GlobalEvent::createEventWith(GlobalEvent::INITIALIZE_GAME));
        finish();
    }
    void finish() {
        for (int turn = 0; tasks.pendingCount() > 0 && turn < 10000; ++turn) tasks.drain(guard);
        EXPECT_EQ(tasks.pendingCount(), 0u) << "the preparation does not end";
    }

    // The app data of a new start of the app on the same storage.
    std::shared_ptr<AppData> launchAppData() {
        auto rules = std::make_shared<AchievementsData>(std::make_shared<RecordingAppTracker>(),
                                                        std::make_shared<RecordingUrlOpener>());
        return std::make_shared<AppData>(
            storage->root(), [](double) {}, rules);
    }

    Preparation(const Preparation&) = delete;
    Preparation& operator=(const Preparation&) = delete;

    // The names at the top of app storage, folders included, sorted.
    std::vector<std::string> storedNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(storage->root())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string stored(const std::string& name) const {
        return TemporaryFolder::read(storage->root() / name);
    }
    size_t count(const std::string& post) const { return std::count(posts.begin(), posts.end(), post); }
    std::vector<std::string> lastPosts(size_t n) const {
        return {posts.end() - static_cast<std::ptrdiff_t>(std::min(n, posts.size())), posts.end()};
    }
    // The regions of a stored atlas document as "name WxH", in its order.
    std::vector<std::string> atlasRegions(const std::string& name = "atlas0_menus.xml") const {
        pugi::xml_document atlas;
        EXPECT_TRUE(atlas.load_string(stored(name).c_str())) << name;
        std::vector<std::string> regions;
        for (const auto& region : atlas.child("TextureAtlas").children("SubTexture")) {
            regions.push_back(std::string(region.attribute("name").value()) + " " +
                              region.attribute("width").value() + "x" + region.attribute("height").value());
        }
        return regions;
    }
    size_t linesWith(const std::string& fragment) {
        return std::count_if(logging.lines().begin(), logging.lines().end(), [&](const std::string& line) {
            return line.find(fragment) != std::string::npos;
        });
    }
    // Whether a line begins with the prefix and holds the fragment further on.
    bool hasLine(const std::string& prefix, const std::string& fragment = "") {
        return std::any_of(logging.lines().begin(), logging.lines().end(), [&](const std::string& line) {
            return line.starts_with(prefix) && line.find(fragment, prefix.size()) != std::string::npos;
        });
    }
    bool preparationServicesMapped() {
        return injector.hasMapping<IVersionChecker>() || injector.hasMapping<IFilesCleanup>() ||
               injector.hasMapping<IMovieLoader>() || injector.hasMapping<IRasterizer>() ||
               injector.hasMapping<IFilesSaver>();
    }

    RecordedLogging logging;
    TemporaryFolder folder;
    platform::ZeroDelayQueue tasks;
    platform::ErrorGuard guard;
    std::vector<std::string> uncaught;
    std::shared_ptr<platform::AppStorage> storage =
        std::make_shared<platform::AppStorage>(folder.path() / "storage", tasks);
    std::shared_ptr<AppData> appData = launchAppData();
    std::unique_ptr<SoftwareGpu> gpu;
    platform::Injector injector;
    std::shared_ptr<AppEventDispatcher> bus = std::make_shared<AppEventDispatcher>();
    AppCommandMap commands{bus, injector};
    std::vector<std::string> posts;

  private:
    inline static const std::vector<std::string> PREPARATION_COMMANDS{
        "CleanupOldFilesCommand", "LoadMovieFilesCommand", "RasterizeMovieFilesCommand",
        "MovieFilesRasterizationOkCommand"};

    struct BootChainCheck final : platform::ICommand {
        explicit BootChainCheck(platform::Injector& injector) : injector(injector) {}
        void execute() override {
            const auto bus = injector.get<IAppEventDispatcher>();
            if (injector.get<IVersionChecker>()->check()) {
                injector.unmap<IVersionChecker>();
                injector.unmap<IFilesCleanup>();
                injector.unmap<IMovieLoader>();
                injector.unmap<IRasterizer>();
                injector.unmap<IFilesSaver>();
                bus->dispatchEvent(GlobalEvent::createEventWith(GlobalEvent::LOAD_MENUS));
            } else {
                bus->dispatchEvent(GlobalEvent::createEventWith(GlobalEvent::CLEANUP_OLD_FILES));
                bus->dispatchEvent(GlobalEvent::createEventWith(GlobalEvent::LOAD_MOVIE_FILES));
            }
        }
        platform::Injector& injector;
    };

    const int _screenWidth = AppSettings::SCREEN_WIDTH;
    const int _screenHeight = AppSettings::SCREEN_HEIGHT;
};

}  // namespace quintavo::test
