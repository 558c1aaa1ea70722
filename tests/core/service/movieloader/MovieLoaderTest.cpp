/*
 * Checks MovieLoader, which reads one vector movie from the bundle and hands out its named parts
 * as art objects. A load is queued, so a test calls startLoading and then drains the task queue by
 * hand to run it. Listeners on the bus turn the loader's events into a plain list of texts whose
 * order is compared.
 */
#include "core/service/movieloader/MovieLoader.hpp"

#include <gtest/gtest.h>

#include "core/service/rasterizer/PreparationFixture.hpp"

namespace quintavo::test {
namespace {

using Names = std::vector<std::string>;

class MovieLoaderTest : public ::testing::Test {
  protected:
    MovieLoaderTest() {
        for (const char* type :
             {LoadingScreenEvent::SHOW_MESSAGE, LoadingScreenEvent::SHOW_LOADING_PERCENTAGE,
              GlobalEvent::MOVIE_FILES_LOAD_COMPLETE}) {
            // A message is recorded by its text, a percentage by its number and the completion by
            // its type.
            bus->addEventListener(type, [this](const PooledEvent& event) {
                const auto* shown = dynamic_cast<const LoadingScreenEvent*>(&event);
                posts.push_back(!shown ? event.type()
                                : event.type() == LoadingScreenEvent::SHOW_MESSAGE
                                    ? shown->message()
                                    : numberToText(shown->loadingPercentage()));
            });
        }
    }
    // Writes to the same path each time, so a later movie replaces the file and a new load has to
    // read it again.
    void putMovie(const std::string& fixture) {
        folder.put(std::filesystem::path("assets/movie/applet.svg"),
                   TemporaryFolder::read(rasterFixture(fixture)));
    }
    void turn() { tasks.drain(guard); }
    // A missing part gives null, which stays null through the cast, so the result can be tested
    // directly.
    std::shared_ptr<platform::ArtContainer> make(const std::string& name) {
        return std::dynamic_pointer_cast<platform::ArtContainer>(loader.getAsset(name));
    }

    RecordedLogging logging;
    TemporaryFolder folder;
    platform::ZeroDelayQueue tasks;
    platform::ErrorGuard guard;
    std::shared_ptr<AppEventDispatcher> bus = std::make_shared<AppEventDispatcher>();
    // Built from the bus, the folder and the queue, which therefore have to be declared above it.
    MovieLoader loader{bus, std::make_shared<platform::BundleFiles>(folder.path()), tasks};
    Names posts;
};

TEST_F(MovieLoaderTest, EachLoadReadsTheMovieAfreshAndAnnouncesOneCompletion) {
    EXPECT_FALSE(loader.getAsset("menus320x480")) << "nothing before a load";
    EXPECT_TRUE(
        logging.has("[MovieLoader] [ERROR] Unable to getAsset with name menus320x480, known Names are "));

    putMovie("raster/applet.svg");
    loader.startLoading();
    loader.startLoading();  // replaces the waiting load
    EXPECT_EQ(posts, (Names{"Loading marbles in the canon", "0.01", "Loading marbles in the canon", "0.01"}))
        << "the message shows before the movie is read";
    turn();
    EXPECT_EQ(posts, (Names{"Loading marbles in the canon", "0.01", "Loading marbles in the canon", "0.01",
                            "Loading marbles in the canon", "100", GlobalEvent::MOVIE_FILES_LOAD_COMPLETE}));
    EXPECT_EQ(tasks.pendingCount(), 0u);

    // Every instance is a copy of its own: the export changes the art it walks.
    const auto first = make("menus320x480");
    const auto second = make("menus320x480");
    ASSERT_TRUE(first && second);
    // Changing one copy must leave the other with both of its children.
    first->removeChildAt(0);
    EXPECT_EQ(second->numChildren(), 2);

    putMovie("art/other.svg");
    loader.startLoading();
    turn();
    EXPECT_TRUE(make("painted"));
    EXPECT_FALSE(make("menus320x480")) << "the movie read before is replaced";
    EXPECT_TRUE(logging.has(
        "[MovieLoader] [ERROR] Unable to getAsset with name menus320x480, known Names are painted"));
}

}  // namespace
}  // namespace quintavo::test
