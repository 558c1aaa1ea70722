/*
 * Checks how the rasterizer takes several modules through export and writing, one at a time. The
 * art comes from a separate loader on its own dispatcher; the test then hands the containers to
 * the mapped rasterizer and turns the queue until nothing waits. The recorded posts show order and
 * progress, the stored files show the result, and the log shows how the steps of the two modules
 * follow each other.
 */
#include "core/service/rasterizer/Rasterizer.hpp"

#include <gtest/gtest.h>

#include "core/service/movieloader/MovieLoader.hpp"
#include "core/service/rasterizer/PreparationFixture.hpp"

namespace quintavo::test {
namespace {

using Names = std::vector<std::string>;

// Finds the first line with the prefix. When there is none, the expectation fails and the size of
// the list comes back, so the result may be compared but not used to index the list.
size_t indexOf(const Names& lines, const std::string& prefix) {
    const auto found = std::find_if(lines.begin(), lines.end(),
                                    [&](const std::string& line) { return line.starts_with(prefix); });
    EXPECT_NE(found, lines.end()) << prefix;
    return static_cast<size_t>(found - lines.begin());
}

TEST(RasterizerTest, ModulesAreExportedAndWrittenOneAfterTheOtherWithTheirShareOfTheProgress) {
    Preparation run;
    run.putMovieFile("raster/applet.svg");
    run.wire();
    // A loader of its own, whose completion starts no preparation.
    MovieLoader loader(std::make_shared<AppEventDispatcher>(), run.injector.get<platform::BundleFiles>(),
                       run.tasks);
    loader.startLoading();
    run.finish();
    const auto container = [&] {
        return std::dynamic_pointer_cast<platform::ArtContainer>(loader.getAsset("menus320x480"));
    };
    run.posts.clear();

    // Both modules get the same symbol, so any difference between their files comes from the
    // module id and the index.
    run.injector.get<IRasterizer>()->rasterize({container(), container()}, {"menus", "levels"}, 1, 1, 2048);
    run.finish();

    EXPECT_EQ(run.posts, (Names{"message Greasing the pinwheel", "percentage 25.5",
                                GlobalEvent::GARBAGE_COLLECTION, GlobalEvent::GARBAGE_COLLECTION,
                                "percentage 37.5",  // half of the modules, times 75
                                "percentage 49.5",  // half, times 99
                                GlobalEvent::GARBAGE_COLLECTION, GlobalEvent::GARBAGE_COLLECTION,
                                "percentage 75", "percentage 99", GlobalEvent::GARBAGE_COLLECTION,
                                "percentage 100", GlobalEvent::MOVIE_FILES_RASTERIZATION_OK,
                                GlobalEvent::INITIALIZE_GAME, GlobalEvent::LOAD_MENUS}));
    // Each module's exporter is named by its index in the run.
    EXPECT_TRUE(run.stored("configXml_menus.xml").starts_with(R"(<config version="1.0.0a" name="0")"));
    EXPECT_TRUE(run.stored("configXml_levels.xml").starts_with(R"(<config version="1.0.0a" name="1")"));
    EXPECT_EQ(run.atlasRegions("atlas0_levels.xml"), (Names{"panel000 30x12", "dot000 4x4"}));
    const std::string list = run.stored("assets.xml");
    EXPECT_LT(list.find(R"(<module id="menus">)"), list.find(R"(<module id="levels">)"));

    // The first module's files are all written before the second module's export starts.
    const Names& lines = run.logging.lines();
    // The atlas document is the last file of a module with one atlas, after the configuration and
    // the image, so its log line stands for the end of the first module's writing.
    EXPECT_LT(indexOf(lines, "[FilesSaver] [DEBUG] Saving file at " +
                                 (run.storage->root() / "atlas0_menus.xml").string()),
              indexOf(lines, "[Rasterizer] [DEBUG] Starting exporting levels"));
    EXPECT_EQ(run.uncaught, Names{});
}

}  // namespace
}  // namespace quintavo::test
