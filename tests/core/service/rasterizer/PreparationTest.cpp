#include <gtest/gtest.h>

#include "core/service/rasterizer/PreparationFixture.hpp"
#include "core/service/rasterizer/Rasterizer.hpp"
#include "core/service/versionchecker/VersionChecker.hpp"

namespace quintavo::test {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

constexpr const char* LOADING = "message Loading marbles in the canon";
constexpr const char* WRITE_FAILED = "[Rasterizer] [ERROR] FilesSaverEventType.ERROR_WHILE_EXPORTING";

TEST(PreparationTest, AWholeRunShowsItsProgressWritesTheFilesAndRecordsTheKeyBeforeTheMenusLoad) {
    Preparation run;
    run.putMovieFile("raster/applet.svg");
    run.wire();
    run.prepare();

    EXPECT_EQ(run.posts, (Names{GlobalEvent::INITIALIZE_GAME, GlobalEvent::CLEANUP_OLD_FILES,
                                GlobalEvent::LOAD_MOVIE_FILES, LOADING, "percentage 0.01", LOADING,
                                "percentage 100", GlobalEvent::MOVIE_FILES_LOAD_COMPLETE,
                                "message Greasing the pinwheel", "percentage 25.5",
                                GlobalEvent::GARBAGE_COLLECTION,  // before the module
                                GlobalEvent::GARBAGE_COLLECTION,  // after its one atlas
                                "percentage 75", "percentage 99",
                                GlobalEvent::GARBAGE_COLLECTION,  // before the stored asset list
                                "percentage 100", GlobalEvent::MOVIE_FILES_RASTERIZATION_OK,
                                GlobalEvent::INITIALIZE_GAME, GlobalEvent::LOAD_MENUS}));
    EXPECT_EQ(run.uncaught, Names{});

    EXPECT_EQ(run.storedNames(),
              (Names{"assets.xml", "atlas0_menus.png", "atlas0_menus.xml", "configXml_menus.xml", "store"}));
    EXPECT_EQ(run.stored("configXml_menus.xml"),
              R"(<config version="1.0.0a" name="0" scaleX="1" scaleY="1"><children>)"
              R"(<child type="image" name="dot" x="10" y="10" pivotX="0" pivotY="0" scaleX="1" scaleY="1" )"
              R"(textureName="dot000"/>)"
              R"(<child type="image" name="panel" x="20" y="40" pivotX="0" pivotY="0" scaleX="1" scaleY="1" )"
              R"(textureName="panel000"/>)"
              R"(</children><fonts/></config>)");
    EXPECT_TRUE(run.stored("atlas0_menus.xml").starts_with(R"(<TextureAtlas imagePath="atlas0.png">)"));

    // The key is in the local store, so the next start finds everything in place.
    EXPECT_EQ(run.appData->version(), "v 1.0.1__320x480");
    EXPECT_EQ(run.launchAppData()->version(), "v 1.0.1__320x480");
    EXPECT_TRUE(VersionChecker(run.launchAppData(), run.storage).check());
    EXPECT_FALSE(run.preparationServicesMapped()) << "dropped once the check passed";
}

TEST(PreparationTest, TheScreenChoosesTheSymbolTheScaleAndWhetherTexturesAreSorted) {
    struct Case {
        int width, height;
        Names regions;
    };
    const std::vector<Case> cases = {
        // In the sorting table: the larger panel is packed first.
        {320, 480, {"panel000 30x12", "dot000 4x4"}},
        // The same layout at twice the scale; not in the table, so the walk's order stays.
        {640, 960, {"dot000 8x8", "panel000 60x24"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Preparation run(c.width, c.height);
        run.putMovieFile("raster/applet.svg");
        run.wire();
        run.prepare();
        EXPECT_EQ(run.count(GlobalEvent::LOAD_MENUS), 1u);
        EXPECT_EQ(run.atlasRegions(), c.regions);
    }
}

// Art that cannot be prepared ends the preparation on the loading screen, logged, with nothing
// written and no restart: the bundle's art would fail the same way again.
TEST(PreparationTest, BadArtIsLoggedAndShownAsAFailedPreparation) {
    constexpr const char* LOAD_FAILED = "[MovieLoader] [ERROR] Unable to load asset!!!,";
    constexpr const char* EXPORT_FAILED = "[ExporterGlobal] [ERROR] Unable to export module 0 : ";
    struct Case {
        const char* name;
        int screenHeight;   // on a 320-wide screen, the layout of that height
        const char* movie;  // the fixture copied into the bundle, if any
        std::string logged;
        std::string detail;  // further on in the logged line
    };
    const std::vector<Case> cases = {
        {"no movie", 480, nullptr, LOAD_FAILED, "Unable to read the art document"},
        {"not SVG", 480, "art/notsvg.svg", LOAD_FAILED, "is not an SVG document"},
        {"not XML", 480, "art/broken.svg", LOAD_FAILED, "is not well-formed XML"},
        {"no symbol for the layout", 534, "raster/applet.svg",
         "[MovieLoader] [ERROR] Unable to getAsset with name menus320x534, known Names are "
         "menus320x480,menus320x427,menus320x512,preloader320x480",
         ""},
        {"unknown type word", 427, "raster/applet.svg", EXPORT_FAILED, "Unrecognized type sprite"},
        {"exported node inside an image", 512, "raster/applet.svg", EXPORT_FAILED,
         "This Exporter can't have children!!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Preparation run(320, c.screenHeight);
        if (c.movie) run.putMovieFile(c.movie);
        run.wire();
        run.prepare();

        EXPECT_TRUE(run.hasLine(c.logged, c.detail)) << c.logged << "..." << c.detail;
        EXPECT_EQ(run.lastPosts(2), (Names{Preparation::FAILED, "percentage 0"}));
        EXPECT_EQ(run.count(GlobalEvent::LOAD_MOVIE_FILES), 1u);
        EXPECT_EQ(run.count(GlobalEvent::MOVIE_FILES_RASTERIZATION_OK), 0u);
        EXPECT_EQ(run.storedNames(), Names{"store"});
        EXPECT_EQ(run.launchAppData()->version(), "");
        EXPECT_EQ(run.uncaught, Names{});
    }
}

// A write that fails prepares again from a fresh load of the movie, three times at most; a run that
// then succeeds ends as a first one would, and one more failure gives up and deletes what was written.
TEST(PreparationTest, FailedWritesRestartThePreparationAtMostThreeTimes) {
    struct Case {
        int failedRuns;
        bool prepared;
    };
    for (const Case& c : std::vector<Case>{{1, true}, {3, true}, {4, false}}) {
        SCOPED_TRACE(std::to_string(c.failedRuns) + " failed runs");
        Preparation run;
        run.putMovieFile("raster/applet.svg");
        run.wire();
        // A folder where the atlas image goes makes its write fail after the configuration document
        // was written; the cleanup never deletes folders, so it fails again until taken away.
        const fs::path blocker = run.storage->root() / "atlas0_menus.png";
        fs::create_directory(blocker);
        int loads = 0;
        run.bus->addEventListener(GlobalEvent::LOAD_MOVIE_FILES, [&](const PooledEvent&) {
            if (++loads == c.failedRuns + 1) fs::remove(blocker);
        });
        run.prepare();

        const size_t runs = c.prepared ? c.failedRuns + 1 : Rasterizer::MAX_RESTARTS + 1;
        EXPECT_EQ(run.count(GlobalEvent::LOAD_MOVIE_FILES), runs);
        EXPECT_EQ(run.count(LOADING), 2 * runs) << "each run shows the movie's loading again";
        EXPECT_EQ(run.linesWith(WRITE_FAILED), static_cast<size_t>(c.failedRuns));
        EXPECT_EQ(run.count(GlobalEvent::MOVIE_FILES_RASTERIZATION_OK), c.prepared ? 1u : 0u);
        EXPECT_EQ(run.uncaught, Names{});
        if (c.prepared) {
            EXPECT_EQ(run.lastPosts(2), (Names{GlobalEvent::INITIALIZE_GAME, GlobalEvent::LOAD_MENUS}));
            EXPECT_EQ(run.launchAppData()->version(), "v 1.0.1__320x480");
            EXPECT_EQ(run.storedNames(), (Names{"assets.xml", "atlas0_menus.png", "atlas0_menus.xml",
                                                "configXml_menus.xml", "store"}));
        } else {
            EXPECT_EQ(run.lastPosts(2), (Names{Preparation::FAILED, "percentage 0"}));
            EXPECT_EQ(run.linesWith("[Rasterizer] [ERROR] The preparation failed: "), 1u);
            EXPECT_EQ(run.launchAppData()->version(), "");
            EXPECT_EQ(run.storedNames(), (Names{"atlas0_menus.png", "store"}))
                << "only the blocking folder stays";
        }
    }
}

// Dropping a service while the preparation waits for its next turn stops it there.
TEST(PreparationTest, ADestroyedServiceCancelsItsWaitingCall) {
    struct Case {
        const char* name;
        int turns;
        std::function<void(Preparation&)> drop;
    };
    const std::vector<Case> cases = {
        {"movie loader before its load", 0, [](Preparation& run) { run.injector.unmap<IMovieLoader>(); }},
        {"rasterizer before its first step", 1, [](Preparation& run) { run.injector.unmap<IRasterizer>(); }},
        {"rasterizer while exporting", 3, [](Preparation& run) { run.injector.unmap<IRasterizer>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Preparation run;
        run.putMovieFile("raster/applet.svg");
        run.wire();
        run.bus->dispatchEvent(GlobalEvent::createEventWith(GlobalEvent::INITIALIZE_GAME));
        for (int turn = 0; turn < c.turns; ++turn) run.tasks.drain(run.guard);
        c.drop(run);
        const Names before = run.posts;
        run.finish();
        EXPECT_EQ(run.posts, before);
        EXPECT_EQ(run.storedNames(), Names{"store"});
        EXPECT_EQ(run.uncaught, Names{});
    }
}

}  // namespace
}  // namespace quintavo::test
