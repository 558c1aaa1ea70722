/*
 * Boots the headless app on temporary storage folders and judges the way to the menus from
 * outside: by bus events, log lines, files on disk and the texts the loading screen showed. Start
 * pairs an app with a ShownTexts recorder, and expectShown compares the recorded texts with a
 * table of expected states. A storage folder declared outside a Start's scope outlives it, so a
 * second Start on the same folder plays the next launch. The first one has to be gone before the
 * folder is changed or opened again. The failure cases spoil the stored files or a private copy of
 * the bundle before the app under test starts, while the last two tests keep the default bundle
 * and storage.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "AppConsts.hpp"
#include "core/events/GlobalEvent.hpp"
#include "core/service/filescleanup/IFilesCleanup.hpp"
#include "core/service/filesloader/IAppAssetManager.hpp"
#include "core/service/filesloader/IFilesLoader.hpp"
#include "core/service/filessaver/IFilesSaver.hpp"
#include "core/service/movieloader/IMovieLoader.hpp"
#include "core/service/rasterizer/IRasterizer.hpp"
#include "core/service/versionchecker/IVersionChecker.hpp"
#include "e2e/BootFixture.hpp"
#include "loadingscreen/LoadingScreenEvent.hpp"
#include "platform/art/ArtFonts.hpp"
#include "platform/injector/Context.hpp"

namespace quintavo {
namespace {

using test::HeadlessApp;
using test::loadingScreenOf;
using test::ShownTexts;

// Kept in sorted order, because generatedFiles sorts the names it finds and the two vectors are
// compared element by element.
const std::vector<std::string> GENERATED = {"assets.xml", "atlas0_menus.png", "atlas0_menus.xml",
                                            "configXml_menus.xml"};

// One state of the loading screen: the message and the percentage in [low, high) (low == high: that
// figure exactly; 0 and 0: no percentage).
struct Shown {
    // The first line of the text field, compared exactly; an empty message is a valid state too.
    std::string message;
    double low = 0;
    double high = 0;
};

::testing::AssertionResult showsAsExpected(const std::string& text, const Shown& expected) {
    // The text is always expected to hold a line break, even without a percentage: "\n" alone is
    // an empty message with no figure, and a text without the break fails here.
    const auto lineBreak = text.find('\n');
    if (lineBreak == std::string::npos) return ::testing::AssertionFailure() << "no line break in [" << text << "]";
    const std::string message = text.substr(0, lineBreak), second = text.substr(lineBreak + 1);
    if (message != expected.message) return ::testing::AssertionFailure() << "message [" << message << "]";
    // Both bounds at 0 stand for "no percentage", so a shown "0 %" cannot be described by this
    // table and fails as an unexpected figure.
    if (expected.low == 0 && expected.high == 0) {
        return second.empty() ? ::testing::AssertionSuccess()
                              : ::testing::AssertionFailure() << "a percentage [" << second << "]";
    }
    // At least one character has to stand before " %", which makes three the shortest length. The
    // size test comes first, so the subtraction below it cannot wrap around on a shorter line.
    if (second.size() < 3 || second.substr(second.size() - 2) != " %") {
        return ::testing::AssertionFailure() << "second line [" << second << "]";
    }
    // For "6.66 %" the last two characters are cut and 6.66 is read. Text that does not start with
    // a number makes std::stod throw, which ends the test as failed.
    const double figure = std::stod(second.substr(0, second.size() - 2));
    // Exact comparison works for 0.01 because the shown text and the literal round to the same
    // double. In a range the upper bound is left out: {51, 99} takes 98.9 but not 99, which the
    // row {99, 99} then covers.
    const bool inside = expected.low == expected.high ? figure == expected.low
                                                      : figure >= expected.low && figure < expected.high;
    return inside ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "figure " << second;
}

// Takes the texts by value because the leading entry is erased. A failed ASSERT leaves only this
// function, so the calling test goes on with its later checks.
void expectShown(std::vector<std::string> texts, const std::vector<Shown>& expected) {
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "<none>") << "nothing before the first loading screen";
    texts.erase(texts.begin());
    // The counts must match before the loop, since it uses the same index for both vectors.
    ASSERT_EQ(texts.size(), expected.size()) << ::testing::PrintToString(texts);
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_TRUE(showsAsExpected(texts[i], expected[i])) << "state " << i;
}

// Looks at the top level only and skips folders, so the store folder with its JSON file does not
// count as generated. Directory order is unspecified, hence the sort.
std::vector<std::string> generatedFiles(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Reads the version from the file on disk, not from the running app. The store must already hold a
// sharedData object; a version missing from it comes back as an empty string.
std::string storedVersion(const std::filesystem::path& storage) {
    const auto store = nlohmann::json::parse(test::TemporaryFolder::read(storage / "store" / "Quintavo.json"));
    return store["sharedData"].value("version", "");
}

// Asks the app's injector anew on each call. Callers check the result for null before they use the
// module.
std::shared_ptr<IAppAssetManager> menus(HeadlessApp& app) {
    return app.app().context()->injector().get<IFilesLoader>()->getAssetManager("menus");
}

// Starts the app on the boot bundle (or another) and a storage folder that outlives it.
struct Start {
    explicit Start(const std::filesystem::path& storage, const std::filesystem::path& bundle = test::bootBundle(),
                   int width = 480, int height = 800)
        : app(options(storage, bundle, width, height)), shown(app) {
        app.audio().setDataLength("CLICK", 120);  // the bundle's one sound
    }
    // Static because it runs in the constructor's initializer list, before the app member exists.
    static HeadlessApp::Options options(const std::filesystem::path& storage, const std::filesystem::path& bundle,
                                        int width, int height) {
        HeadlessApp::Options options;
        options.bundleRoot = bundle;
        options.storageRoot = storage;
        options.width = width;
        options.height = height;
        return options;
    }
    // Has to stay declared before the recorder: members are built in this order, and the recorder
    // keeps a reference to the app and registers a watcher on it.
    HeadlessApp app;
    ShownTexts shown;
};

// On a fresh device the art is prepared, the files are stored with the version key and the menus
// load; the loading screen tells each step. The next start finds the stored art and loads it at once.
TEST(BootChain, AFirstStartPreparesTheArtAndTheNextLoadsWhatWasStored) {
    // Lives outside the inner block so that the first app is destroyed at the block's end while
    // its files stay for the next start.
    test::TemporaryFolder storage;
    {
        Start first(storage.path());
        first.app.step();
        first.app.saveScreenshot("boot_loading_movie");
        ASSERT_TRUE(first.app.runUntilDispatched(GlobalEvent::MENUS_LOAD_COMPLETE, 10));
        first.app.step();
        first.app.saveScreenshot("boot_menus_loaded");

        // A row stands for one change of text, as the recorder drops repeats. A new message first
        // appears with the figure of the step before it, which is why "Greasing the pinwheel"
        // opens at 100 and only then falls into the range from 1 to 50.
        expectShown(first.shown.all(), {{"", 0, 0},
                                        {"Loading marbles in the canon", 0, 0},
                                        {"Loading marbles in the canon", 0.01, 0.01},
                                        {"Loading marbles in the canon", 100, 100},
                                        {"Greasing the pinwheel", 100, 100},
                                        {"Greasing the pinwheel", 1, 50},
                                        {"Greasing the pinwheel", 51, 99},
                                        {"Greasing the pinwheel", 99, 99},
                                        {"Greasing the pinwheel", 100, 100},
                                        {"Calibrating the power-ups", 100, 100},
                                        {"Calibrating the power-ups", 0.01, 0.01},
                                        {"Calibrating the power-ups", 100, 100}});
        EXPECT_EQ(generatedFiles(storage.path()), GENERATED);
        // The key carries the screen size next to the version; 480x800 comes from Start's default
        // width and height.
        EXPECT_EQ(storedVersion(storage.path()), "v 1.0.1__480x800");

        // The module holds the bundle's assets and the stored ones, atlases read into regions.
        const auto module = menus(first.app);
        ASSERT_NE(module, nullptr);
        ASSERT_NE(module->getXml("configXml"), nullptr);
        EXPECT_NE(module->getXml("menusLogicXml"), nullptr);
        EXPECT_NE(module->getTexture("bg000"), nullptr);
        EXPECT_EQ(module->getTextures("playBtn").size(), 2u);
        EXPECT_NE(module->getTextureAtlas("metal_mobile"), nullptr);
        EXPECT_NE(module->getTexture("metal-button-down"), nullptr);
        EXPECT_EQ(module->getSoundNames(), std::vector<std::string>{"buttonClick"});
        const auto merged = module->getXml("assetsXml");
        ASSERT_NE(merged, nullptr);
        const auto assets = merged->document_element().child("module").children("asset");
        // The iterators of pugixml are not random access, so std::distance walks the list. Only
        // the first module element is counted.
        EXPECT_EQ(std::distance(assets.begin(), assets.end()), 7) << "four of the bundle, three stored";

        // The preparation services are gone, and nothing asks for them after the check passed.
        auto& injector = first.app.app().context()->injector();
        EXPECT_FALSE(injector.hasMapping<IVersionChecker>());
        EXPECT_FALSE(injector.hasMapping<IFilesCleanup>());
        EXPECT_FALSE(injector.hasMapping<IMovieLoader>());
        EXPECT_FALSE(injector.hasMapping<IRasterizer>());
        EXPECT_FALSE(injector.hasMapping<IFilesSaver>());
        const auto& bus = first.app.busLog();
        // Searching backwards finds the last INITIALIZE_GAME, and base() turns that into a forward
        // iterator just past it. With the log A, INITIALIZE_GAME, B it points at B, so the loop
        // below sees only what was dispatched after the last check.
        const auto lastCheck = std::find(bus.rbegin(), bus.rend(), GlobalEvent::INITIALIZE_GAME).base();
        for (const char* type : {GlobalEvent::CLEANUP_OLD_FILES, GlobalEvent::LOAD_MOVIE_FILES,
                                 GlobalEvent::MOVIE_FILES_LOAD_COMPLETE, GlobalEvent::INITIALIZE_GAME}) {
            EXPECT_EQ(std::find(lastCheck, bus.end(), type), bus.end()) << type;
        }
        EXPECT_EQ(first.app.dispatchCount(GlobalEvent::LOAD_MOVIE_FILES), 1u);
        // Runs on after the menus are there, so that a second load started late would show up in
        // the count.
        first.app.run(1.0);
        EXPECT_EQ(first.app.dispatchCount(GlobalEvent::MENUS_LOAD_COMPLETE), 1u);
    }
    // Read once the first app is gone, so the comparison further down covers anything written at
    // shutdown as well.
    const std::string storedList = test::TemporaryFolder::read(storage.path() / "assets.xml");

    Start next(storage.path());
    ASSERT_TRUE(next.app.runUntilDispatched(GlobalEvent::MENUS_LOAD_COMPLETE, 10));
    EXPECT_EQ(next.app.dispatchCount(GlobalEvent::CLEANUP_OLD_FILES), 0u);
    EXPECT_EQ(next.app.dispatchCount(GlobalEvent::LOAD_MOVIE_FILES), 0u);
    // No art messages this time, and the loading message starts without a percentage because no
    // earlier step left one standing.
    expectShown(next.shown.all(), {{"", 0, 0},
                                   {"Calibrating the power-ups", 0, 0},
                                   {"Calibrating the power-ups", 0.01, 0.01},
                                   {"Calibrating the power-ups", 100, 100}});
    EXPECT_EQ(test::TemporaryFolder::read(storage.path() / "assets.xml"), storedList) << "nothing written again";
    ASSERT_NE(menus(next.app), nullptr);
    EXPECT_NE(menus(next.app)->getXml("configXml"), nullptr);
    EXPECT_NE(menus(next.app)->getTexture("bg000"), nullptr);
}

// Stored art that is not what the preparation wrote fails the version check at the next start: it
// is prepared once more, written again, and the menus load.
TEST(BootChain, StoredArtThatIsNotAsWrittenIsPreparedOnceMore) {
    struct Case {
        const char* name;
        // Called with the storage folder between the two starts, when no app is running on it.
        std::function<void(const std::filesystem::path& storage)> spoil;
        const char* logged;  // the version check's complaint
    };
    // Reads the whole file, lets the edit change the text in place and writes it back. The cases
    // capture this lambda by reference, so it must outlive them.
    const auto rewrite = [](const std::filesystem::path& file, const std::function<void(std::string&)>& edit) {
        std::string text = test::TemporaryFolder::read(file);
        edit(text);
        test::TemporaryFolder::write(file, text);
    };
    // The cases damage one thing each. The hand edit turns x="2" into x="3": the digit sits three
    // characters after the x, and the file keeps its length, so a comparison of sizes alone would
    // not notice it.
    const std::vector<Case> cases{
        {"a file missing", [](const auto& s) { std::filesystem::remove(s / "atlas0_menus.png"); },
         "[VersionChecker] [WARNING] File from module menus isn't at location"},
        {"a file truncated", [&](const auto& s) { rewrite(s / "configXml_menus.xml", [](auto& t) { t.resize(t.size() / 2); }); },
         "[VersionChecker] [WARNING] File from module menus at location"},
        {"a file edited by hand", [&](const auto& s) { rewrite(s / "atlas0_menus.xml", [](auto& t) { t[t.find("x=\"2\"") + 3] = '3'; }); },
         "[VersionChecker] [WARNING] File from module menus at location"},
        {"a file replaced by a link to its copy elsewhere",
         [](const auto& s) {
             // The content stays the same and still lies within storage; only the kind of entry at
             // the stored path changes. The file must be moved away first, because create_symlink
             // fails where something already exists.
             const auto file = s / "configXml_menus.xml";
             const auto copy = s / "elsewhere" / "configXml_menus.xml";
             std::filesystem::create_directories(copy.parent_path());
             std::filesystem::rename(file, copy);
             std::filesystem::create_symlink(copy, file);
         },
         "[VersionChecker] [WARNING] File from module menus isn't at location"},
        {"a stored path outside app storage",
         [&](const auto& s) {
             rewrite(s / "assets.xml", [&](auto& t) {
                 // The stored list names files by their full path, so the path is built from the
                 // storage folder and swapped as a whole, leaving the rest of the entry as it was.
                 const std::string inside = (s / "configXml_menus.xml").string();
                 t.replace(t.find(inside), inside.size(), "/etc/hostname");
             });
         },
         "[VersionChecker] [ERROR] File from module menus names a path outside the application storage directory"},
        {"a stored list that cannot be read", [&](const auto& s) { rewrite(s / "assets.xml", [](auto& t) { t = "<assets><module"; }); },
         "[VersionChecker] [ERROR] assets.xml read error"},
        {"a stored list without the module", [&](const auto& s) { rewrite(s / "assets.xml", [](auto& t) { t = "<assets/>"; }); },
         "[VersionChecker] [ERROR] module with ID menus is null!!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TemporaryFolder storage;
        {
            // The inner scope ends this app before the files are spoiled.
            Start first(storage.path());
            ASSERT_TRUE(first.app.runUntilDispatched(GlobalEvent::MENUS_LOAD_COMPLETE, 10));
        }
        c.spoil(storage.path());

        Start next(storage.path());
        ASSERT_TRUE(next.app.runUntilDispatched(GlobalEvent::MENUS_LOAD_COMPLETE, 10));
        const auto& lines = next.app.logLines();
        // Only the beginning of a line is compared, so details that follow the prefix do not
        // matter.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&](const std::string& line) { return line.starts_with(c.logged); }));
        EXPECT_EQ(next.app.dispatchCount(GlobalEvent::LOAD_MOVIE_FILES), 1u) << "prepared once";
        // One for the check that fails and one after the art has been prepared again.
        EXPECT_EQ(next.app.dispatchCount(GlobalEvent::INITIALIZE_GAME), 2u);
        EXPECT_EQ(generatedFiles(storage.path()), GENERATED);
        ASSERT_NE(menus(next.app), nullptr);
        EXPECT_NE(menus(next.app)->getTexture("bg000"), nullptr);
        EXPECT_NE(menus(next.app)->getXml("configXml"), nullptr);
        next.app.run(1.0);
        EXPECT_EQ(next.app.dispatchCount(GlobalEvent::LOAD_MOVIE_FILES), 1u) << "and not again";
    }
}

// Art that cannot be prepared is logged and told on the loading screen; the app keeps running
// without reaching the menus.
TEST(BootChain, ArtThatCannotBePreparedLeavesTheLoadingScreenSayingSo) {
    struct Case {
        const char* name;
        // Gets a copy of the bundle made for this case, so the damage does not reach the shared
        // boot bundle or the next case.
        std::function<void(const test::BundleCopy& bundle)> spoil;
        int width, height;
        const char* logged;
    };
    const std::vector<Case> cases{
        {"no art movie", [](const auto& b) { std::filesystem::remove(b.file("assets/movie/applet.svg")); }, 480, 800,
         "[MovieLoader] [ERROR] Unable to load asset!!!"},
        {"an art movie that is no SVG",
         [](const auto& b) { test::TemporaryFolder::write(b.file("assets/movie/applet.svg"), "PK\x03\x04 not a drawing"); },
         480, 800, "[MovieLoader] [ERROR] Unable to load asset!!!"},
        // A 320 x 480 screen asks for menus320x480, which the movie does not hold.
        {"no module symbol for the screen", [](const auto&) {}, 320, 480,
         "[MovieLoader] [ERROR] Unable to getAsset with name menus320x480, known Names are menus320x534"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::BundleCopy bundle;
        c.spoil(bundle);
        test::TemporaryFolder storage;
        Start start(storage.path(), bundle.root(), c.width, c.height);
        // Runs for a fixed time, as the event the other tests wait for is expected not to come.
        start.app.run(3.0);

        const auto& lines = start.app.logLines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&](const std::string& line) { return line.starts_with(c.logged); }));
        // The trailing line break is the empty second line: a message without a percentage.
        EXPECT_EQ(test::shownText(start.app), "The marbles could not be prepared\n");
        EXPECT_EQ(start.app.dispatchCount(GlobalEvent::MENUS_LOAD_COMPLETE), 0u);
        // At most one, not exactly one: the check rules out repeated attempts.
        EXPECT_LE(start.app.dispatchCount(GlobalEvent::LOAD_MOVIE_FILES), 1u) << "no loop";
        EXPECT_TRUE(start.app.step()) << "the app goes on";
        EXPECT_TRUE(storedVersion(storage.path()).empty());
        if (c.width == 480) start.app.saveScreenshot("boot_preparation_failed");
    }
}

// Once the menus are loaded, a lost GPU context puts the loading screen up with its message and no
// percentage while the textures are uploaded again, then takes it down.
TEST(BootChain, ALostGpuContextShowsTheRestoringMessageUntilTheTexturesAreBack) {
    test::TemporaryFolder storage;
    Start start(storage.path());
    ASSERT_TRUE(start.app.runUntilDispatched(GlobalEvent::MENUS_LOAD_COMPLETE, 10));
    start.app.step();
    // The test hides the loading screen itself, so that the one appearing later can only come from
    // the lost context.
    AppConsts::appEventDispatcher.lock()->dispatchEvent(LoadingScreenEvent::createEventWith(LoadingScreenEvent::HIDE));
    start.app.step();
    const size_t before = start.shown.all().size();

    start.app.loseGpuContext();
    start.app.step();
    const std::vector<std::string> texts = start.shown.all();
    ASSERT_GE(texts.size(), before);
    EXPECT_EQ(std::vector<std::string>(texts.begin() + static_cast<std::ptrdiff_t>(before) - 1, texts.end()),
              (std::vector<std::string>{"<none>", "\n", "Recalibrating the pinwheel\n", "<none>"}));
    EXPECT_NE(menus(start.app)->getTexture("bg000"), nullptr);
}

// The shipped drawings: the preloader at start-up, then the loading screen in the bundle's own font.
TEST(BootChain, TheShippedScreensShowInTheBundlesFont) {
    HeadlessApp app;
    app.step();
    const auto preloader = app.app().nativeLayer().getChildByName("preloader");
    ASSERT_NE(preloader, nullptr);
    // Only a view that stays on top (a console) may lie above it.
    const auto& views = app.app().nativeLayer().children();
    // Children are stored from bottom to top, so the search runs backwards and stops at the first
    // view that does not insist on staying on top.
    const auto top = std::find_if(views.rbegin(), views.rend(), [](const auto& view) { return !view->staysOnTop(); });
    ASSERT_NE(top, views.rend());
    EXPECT_EQ(*top, loadingScreenOf(app)) << "the loading screen on top";
    app.saveScreenshot("shipped_loading_screen");
    EXPECT_EQ(test::shownText(app), "Loading marbles in the canon\n0.01 %");
    const auto field = test::loadingScreenOf(app)->textField();
    app.step();
    // The preloader is still there after the first step, beneath the loading screen, and is gone
    // only after the second.
    EXPECT_EQ(app.app().nativeLayer().getChildByName("preloader"), nullptr);
    EXPECT_EQ(field->textFormat().font, "Quicksand");
    EXPECT_EQ(platform::ArtFonts::resolvedFamily("Quicksand"), "Quicksand") << "the bundle's fonts are registered";
}

// Device-sized screens reach the software renderer as large textured triangles; at every size the
// app runs on. A 1440 x 2560 screen needs the extended profile's texture size for its drawings.
TEST(BootChain, TheShippedScreensDrawAtLargeDeviceSizes) {
    // The first element spells out std::pair so that the list's type can be deduced; the other two
    // take it over.
    for (const auto& [width, height] : {std::pair{768, 1024}, {1080, 1920}, {1440, 2560}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(size);
        HeadlessApp::Options options;
        options.width = width;
        options.height = height;
        options.gpuProfile = platform::GpuProfile::Extended;
        HeadlessApp app(options);
        ASSERT_TRUE(app.step());
        app.saveScreenshot("shipped_preloader_" + size);
        ASSERT_TRUE(app.step());
        app.saveScreenshot("shipped_loading_screen_" + size);
        // The text after two steps is the same for the three sizes, so progress here must not
        // depend on the screen's size.
        EXPECT_EQ(test::shownText(app), "Greasing the pinwheel\n6.66 %");
    }
}

}  // namespace
}  // namespace quintavo
