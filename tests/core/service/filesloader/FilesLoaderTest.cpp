/*
 * Runs FilesLoader against real temporary folders, a headless runtime and a fake audio device, and
 * judges it by its log lines, its bus events and the assets it hands out. A test writes the
 * bundle's asset list and optionally a stored one, calls loadModule(), then steps the runtime,
 * because loading goes on in later turns and not in the call. The last file and the completion
 * event fall in different turns, so the number of turns stepped decides what a test can see. The
 * later tests cover refused paths, unreadable lists, cancelled loads, an unknown module and a
 * restored GPU context.
 */
#include "core/service/filesloader/FilesLoader.hpp"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <memory>
#include <string>
#include <vector>

#include "core/events/AppEventDispatcher.hpp"
#include "core/events/GlobalEvent.hpp"
#include "core/service/filesloader/IAppAssetManager.hpp"
#include "helpers/NumberText.hpp"
#include "loadingscreen/LoadingScreenEvent.hpp"
#include "support/FakeAudio.hpp"
#include "platform/display/GpuContext.hpp"
#include "platform/display/Texture.hpp"
#include "platform/files/AppStorage.hpp"
#include "platform/files/BundleFiles.hpp"
#include "platform/image/PngCodec.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"
#include "support/RecordedLogging.hpp"
#include "support/TraceCapture.hpp"
#include "support/store/TemporaryFolder.hpp"

namespace quintavo {
namespace {

// Encodes a bitmap of a single colour, so image assets go through real PNG decoding. The bytes are
// returned as a string because the folder and storage helpers take text.
std::string png(int width, int height) {
    const std::vector<uint8_t> bytes = platform::PngCodec::encode(platform::Bitmap(width, height, 0xFF336699));
    return {bytes.begin(), bytes.end()};
}

std::string asset(const std::string& type, const std::string& id, const std::string& path) {
    return "<asset type=\"" + type + "\" id=\"" + id + "\" path=\"" + path + "\"/>";
}

// A bundle and an app storage folder, the loader over them on the headless runtime, and what the
// loader posts on the bus ("type" or "type|message|percentage" for the loading screen's updates).
class FilesLoaderTest : public ::testing::Test {
protected:
    FilesLoaderTest() {
        // The services must be filled in before the loader is made from them at the end of this
        // constructor.
        services.runtime = &runtime;
        services.gpu = gpu;
        services.audio = audio;
        services.bundle = std::make_shared<platform::BundleFiles>(bundleFolder.path());
        services.appStorage = storage;
        // Sees every dispatch on the bus, so posts keeps the order across event types. SHOW and
        // HIDE are recorded by type alone. Other loading-screen events carry their values, so a
        // percentage of 100 with no message ends in "||100".
        bus->setDispatchObserver([this](const PooledEvent& event) {
            const auto* loading = dynamic_cast<const LoadingScreenEvent*>(&event);
            posts.push_back(loading && event.type() != LoadingScreenEvent::SHOW && event.type() != LoadingScreenEvent::HIDE
                                ? event.type() + "|" + loading->message() + "|" + numberToText(loading->loadingPercentage())
                                : event.type());
        });
        // Errors thrown inside a turn surface here and not at the call of loadModule(), so tests
        // look for them in uncaught.
        runtime.setUncaughtErrorHandler([this](const platform::UncaughtError& error) { uncaught.push_back(error.text); });
        // "SOUND" is the content the first test writes as its mp3 file. It is no real audio, so
        // the fake device is told a length for exactly these bytes.
        audio->setDataLength("SOUND", 300);
        loader = std::make_shared<FilesLoader>(bus, services);
    }
    // Files of the bundle: the list's module "menus" and the files it names.
    void bundleList(const std::string& assets) {
        // The empty soundTransforms element is there so that a test can check that it survives the
        // merge with the stored list.
        bundleFolder.put("assets/xml/assets.xml", "<assets><module id=\"menus\" estimatedSize=\"10000\">" + assets +
                                                      "</module><soundTransforms/></assets>");
    }
    void bundleFile(const std::string& path, const std::string& content) { bundleFolder.put(path, content); }
    // A stored file and its absolute path, as the stored list names it.
    std::string storedFile(const std::string& name, const std::string& content) {
        storage->writeText(name, content);
        // Stored assets are listed by absolute path, unlike the bundle's, whose paths are relative
        // to the bundle folder.
        return (storageFolder.path() / name).string();
    }
    void storedList(const std::string& modules) { storage->writeText("assets.xml", "<assets>" + modules + "</assets>"); }
    void turns(int count) {
        // One step is one turn of the runtime, in which the loader does at most one batch of
        // files.
        for (int i = 0; i < count; ++i) runtime.step(1.0 / 60);
    }
    // Recovers the ids in queue order from the debug log. Each matching line ends in the asset
    // element itself, so the rest of the line is parsed as XML and its id attribute read. The
    // whole log is searched, so a test that loads repeatedly has to clear it in between.
    std::vector<std::string> queued() {
        std::vector<std::string> ids;
        for (const auto& line : logging.lines()) {
            const std::string prefix = "[FilesLoader] [DEBUG] push to queue ";
            if (!line.starts_with(prefix)) continue;
            pugi::xml_document element;
            element.load_string(line.substr(prefix.size()).c_str());
            ids.emplace_back(element.first_child().attribute("id").value());
        }
        return ids;
    }
    size_t count(const std::string& post) const { return static_cast<size_t>(std::count(posts.begin(), posts.end(), post)); }

    test::TraceCapture trace;
    test::RecordedLogging logging;
    // Members are initialised in the order of declaration: the runtime has to come before the GPU
    // context, which takes its renderer, and before the storage, which takes its zero-delay queue.
    platform::HeadlessRuntime runtime{16, 16};
    std::shared_ptr<platform::GpuContext> gpu = std::make_shared<platform::GpuContext>(&runtime.renderer());
    std::shared_ptr<test::FakeAudio> audio = std::make_shared<test::FakeAudio>();
    test::TemporaryFolder bundleFolder;
    test::TemporaryFolder storageFolder;
    // The storage folder has to be declared above this, as its path is read here.
    std::shared_ptr<platform::AppStorage> storage =
        std::make_shared<platform::AppStorage>(storageFolder.path(), runtime.zeroDelayQueue());
    platform::PlatformServices services;
    std::shared_ptr<AppEventDispatcher> bus = std::make_shared<AppEventDispatcher>();
    std::vector<std::string> posts;
    std::vector<std::string> uncaught;
    std::shared_ptr<FilesLoader> loader;
};

// The bundle's assets first, then the stored module's of the same id; a stored module of another id
// adds nothing. Every asset is then found by its id, atlas regions by their own names.
TEST_F(FilesLoaderTest, LoadsTheBundlesModuleFollowedByTheStoredOneOfTheSameId) {
    bundleList(asset("xml", "menusLogicXml", "assets/xml/menusLogic.xml") +
               asset("img", "metal_mobile", "assets/theme/metal_mobile.png") +
               asset("xml", "metal_mobile", "assets/theme/metal_mobile.xml") +
               asset("xml", "particleMissileTail", "assets/particle/tail.pex") +
               asset("sound", "voice_go1", "assets/mp3/voice/voice_go1.mp3"));
    bundleFile("assets/xml/menusLogic.xml", "<menusLogic/>");
    bundleFile("assets/theme/metal_mobile.png", png(8, 4));
    bundleFile("assets/theme/metal_mobile.xml",
               R"(<TextureAtlas imagePath="metal_mobile.png"><SubTexture name="metal-thumb" x="0" y="0" width="4" height="4"/></TextureAtlas>)");
    bundleFile("assets/particle/tail.pex", "<particleEmitterConfig/>");
    bundleFile("assets/mp3/voice/voice_go1.mp3", "SOUND");
    // The module "levels" stands first in the stored list, so the match has to be made by id and
    // not by position.
    storedList("<module id=\"levels\">" + asset("xml", "levelsXml", storedFile("levels.xml", "<levels/>")) +
               "</module><module id=\"menus\">" +
               asset("xml", "configXml", storedFile("configXml_menus.xml", "<config/>")) +
               asset("img", "atlas0", storedFile("atlas0_menus.png", png(8, 8))) +
               asset("xml", "atlas0",
                     storedFile("atlas0_menus.xml",
                                R"(<TextureAtlas imagePath="atlas0.png"><SubTexture name="bg000" x="0" y="0" width="8" height="4"/><SubTexture name="bg001" x="0" y="4" width="8" height="4"/></TextureAtlas>)")) +
               "</module>");

    loader->loadModule("menus");
    // All eight files fit into the first turn, and the second one is that of the completion.
    turns(2);

    // An image and an XML file may share an id, as an atlas and its region list do here. Neither
    // replaces the other in the queue, so "metal_mobile" and "atlas0" each appear twice.
    EXPECT_EQ(queued(), (std::vector<std::string>{"menusLogicXml", "metal_mobile", "metal_mobile", "particleMissileTail",
                                                  "voice_go1", "configXml", "atlas0", "atlas0"}));
    const auto module = loader->getAssetManager("menus");
    ASSERT_NE(module, nullptr);
    EXPECT_NE(module->getXml("menusLogicXml"), nullptr);
    EXPECT_NE(module->getXml("configXml"), nullptr);
    EXPECT_NE(module->getXml("particleMissileTail"), nullptr);
    EXPECT_NE(module->getTextureAtlas("metal_mobile"), nullptr);
    EXPECT_NE(module->getTexture("metal-thumb"), nullptr);
    // The argument is a name prefix: bg000 and bg001 both match.
    EXPECT_EQ(module->getTextures("bg").size(), 2u);
    EXPECT_EQ(module->getSoundNames("voice_"), std::vector<std::string>{"voice_go1"});
    EXPECT_NE(module->getSound("voice_go1"), nullptr);
    // The stored "levels" module was left out, although its file exists and could have been read.
    EXPECT_EQ(module->getXml("levelsXml"), nullptr);

    // The merged list itself, with the bundle's sound settings as they were.
    const auto merged = module->getXml("assetsXml");
    ASSERT_NE(merged, nullptr);
    const pugi::xml_node root = merged->document_element();
    EXPECT_EQ(std::distance(root.children("module").begin(), root.children("module").end()), 1);
    const auto assets = root.child("module").children("asset");
    // Five assets from the bundle and three from the stored list, now in a single module element.
    EXPECT_EQ(std::distance(assets.begin(), assets.end()), 8);
    EXPECT_TRUE(root.child("soundTransforms"));
}

// Progress after each turn of at most ten files, the completion on the turn after the last.
TEST_F(FilesLoaderTest, ReportsTheProgressAndPostsTheCompletionOnTheNextTurn) {
    std::string assets;
    // Twelve files need two turns: ten in the first, which reports 10 / 12 * 100 or about 83.3,
    // and two in the second, which reports 100.
    for (int i = 0; i < 12; ++i) {
        const std::string path = "assets/xml/f" + std::to_string(i) + ".xml";
        bundleFile(path, "<f/>");
        assets += asset("xml", "f" + std::to_string(i), path);
    }
    bundleList(assets);
    loader->loadModule("menus");
    EXPECT_TRUE(posts.empty()) << "nothing is read in the turn of the call";
    turns(1);
    // The expected text is computed with the same expression and formatter, because the posted
    // number is compared as text.
    EXPECT_EQ(posts, std::vector<std::string>{"LoadingScreenEvent__showLoadingPercentage||" + numberToText(10.0 / 12 * 100)});
    turns(1);
    EXPECT_EQ(posts.back(), "LoadingScreenEvent__showLoadingPercentage||100");
    EXPECT_EQ(count(GlobalEvent::MENUS_LOAD_COMPLETE), 0u);
    // The time is logged in the turn of the last file, one turn before the completion is posted.
    EXPECT_TRUE(logging.hasPrefix("[FilesLoader] [DEBUG] Total time loading module 'menus' in "));
    turns(1);
    EXPECT_EQ(posts.back(), GlobalEvent::MENUS_LOAD_COMPLETE);
    // Further turns show that the completion is posted once and not repeated.
    turns(3);
    EXPECT_EQ(count(GlobalEvent::MENUS_LOAD_COMPLETE), 1u);
}

// A new load of a module drops the earlier one and its pending completion; an unload before the
// completion posts none.
TEST_F(FilesLoaderTest, ALoadAgainOrAnUnloadCancelsThePendingCompletion) {
    bundleList(asset("img", "marble", "assets/marble.png"));
    bundleFile("assets/marble.png", png(2, 2));
    loader->loadModule("menus");
    turns(1);
    // A weak pointer, so that the test does not itself keep the texture alive and hide whether the
    // loader let go of it.
    const std::weak_ptr<platform::Texture> first = loader->getAssetManager("menus")->getTexture("marble");
    ASSERT_FALSE(first.expired());

    loader->loadModule("menus");  // the first completion was due next turn
    EXPECT_TRUE(first.expired()) << "the first module's textures are released";
    // One turn loads the file and the next posts the completion. The third leaves room for a stray
    // completion of the dropped load, which would make the count 2.
    turns(3);
    EXPECT_EQ(count(GlobalEvent::MENUS_LOAD_COMPLETE), 1u);

    loader->loadModule("menus");
    turns(1);
    loader->unloadModule("menus");
    turns(3);
    // Still the one completion of the second load, as posts is not cleared in between. The
    // unloaded third load added none.
    EXPECT_EQ(count(GlobalEvent::MENUS_LOAD_COMPLETE), 1u);
    // Asking for an unloaded module gives null and logs the error expected below.
    EXPECT_EQ(loader->getAssetManager("menus"), nullptr);
    EXPECT_TRUE(logging.has("[FilesLoader] [ERROR] assetManager with id 'menus' isn't registered here!!!"));
}

// A stored list is outside input: only paths of files directly inside app storage are loaded.
TEST_F(FilesLoaderTest, AStoredAssetOutsideAppStorageIsRefusedAndLogged) {
    bundleList(asset("xml", "menusLogicXml", "assets/xml/menusLogic.xml"));
    bundleFile("assets/xml/menusLogic.xml", "<menusLogic/>");
    bundleFile("assets/xml/secret.xml", "<secret/>");
    storage->writeText("inside.xml", "<inside/>");
    // The nested file really exists, as does secret.xml in the bundle, so a refusal of these
    // cannot be mistaken for a missing file.
    std::filesystem::create_directories(storageFolder.path() / "store");
    test::TemporaryFolder::write(storageFolder.path() / "store" / "nested.xml", "<nested/>");
    // Among these are a bundle file by relative and by absolute path, a file in a subfolder of app
    // storage, and a path that starts in the storage folder but leaves it through "..".
    const std::vector<std::string> refused{"assets/xml/secret.xml", (bundleFolder.path() / "assets/xml/secret.xml").string(),
                                           (storageFolder.path() / "store" / "nested.xml").string(),
                                           (storageFolder.path() / ".." / "inside.xml").string(),
                                           ""};
    std::string stored = asset("xml", "inside", (storageFolder.path() / "inside.xml").string());
    for (size_t i = 0; i < refused.size(); ++i) stored += asset("xml", "refused" + std::to_string(i), refused[i]);
    storedList("<module id=\"menus\">" + stored + "</module>");

    loader->loadModule("menus");
    turns(2);
    // Refused assets never reach the queue. They are dropped one by one, so the accepted asset
    // beside them still loads and the completion is still posted.
    EXPECT_EQ(queued(), (std::vector<std::string>{"menusLogicXml", "inside"}));
    EXPECT_NE(loader->getAssetManager("menus")->getXml("inside"), nullptr);
    for (size_t i = 0; i < refused.size(); ++i) {
        EXPECT_EQ(loader->getAssetManager("menus")->getXml("refused" + std::to_string(i)), nullptr) << refused[i];
        EXPECT_TRUE(logging.hasPrefix("[FilesLoader] [ERROR] The stored asset 'refused" + std::to_string(i) + "' is refused"));
    }
    EXPECT_EQ(count(GlobalEvent::MENUS_LOAD_COMPLETE), 1u);
}

// Asset lists that cannot be read are logged; what can be loaded is, and the load completes. A file
// that fails to load counts as done.
TEST_F(FilesLoaderTest, AnUnreadableListOrFileIsLoggedAndTheLoadStillCompletes) {
    struct Case {
        const char* name;
        const char* bundleList;  // null: none
        const char* storedList;
        std::string logged;
        std::vector<std::string> queued;
    };
    // The log names both lists by absolute path, so the expected texts are built from the
    // temporary folders.
    const std::string bundle = (bundleFolder.path() / "assets/xml/assets.xml").string();
    const std::string stored = (storageFolder.path() / "assets.xml").string();
    const std::string good = "<assets><module id=\"menus\">" + asset("xml", "a", "assets/a.xml") +
                             asset("xml", "missing", "assets/missing.xml") + "</module></assets>";
    // A missing or broken stored list costs nothing of the bundle's module. Without a readable
    // bundle list nothing is queued, yet the load still runs to its completion.
    const std::vector<Case> cases{
        {"no stored list", good.c_str(), nullptr, "getXmlAtPath " + stored + " doesn't exists!!!", {"a", "missing"}},
        {"a stored list that is no XML", good.c_str(), "<assets><module", "getXmlAtPath " + stored + " erorr while reading file!!!", {"a", "missing"}},
        {"no bundle list", nullptr, "<assets/>", "getXmlAtPath " + bundle + " doesn't exists!!!", {}},
        {"a bundle list that is no XML", "<assets", "<assets/>", "getXmlAtPath " + bundle + " erorr while reading file!!!", {}},
    };
    bundleFile("assets/a.xml", "<a/>");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing a file that is not there only returns false, so the first pass needs no special
        // case.
        std::filesystem::remove(bundleFolder.path() / "assets/xml/assets.xml");
        std::filesystem::remove(storageFolder.path() / "assets.xml");
        if (c.bundleList) bundleFile("assets/xml/assets.xml", c.bundleList);
        if (c.storedList) storage->writeText("assets.xml", c.storedList);
        // Both the log and the posts are searched as a whole, so lines left from the previous case
        // would count for this one.
        logging.lines().clear();
        posts.clear();
        // A new loader starts without the module that the previous case loaded.
        loader = std::make_shared<FilesLoader>(bus, services);

        loader->loadModule("menus");
        turns(2);
        EXPECT_TRUE(logging.has("[FilesLoader] [ERROR] " + c.logged));
        EXPECT_EQ(queued(), c.queued);
        EXPECT_EQ(count(GlobalEvent::MENUS_LOAD_COMPLETE), 1u);
        // "missing" is queued because the list names it, and it fails only when its file is read,
        // which is why that error comes from the asset manager. "a" has to load regardless.
        if (!c.queued.empty()) {
            EXPECT_NE(loader->getAssetManager("menus")->getXml("a"), nullptr);
            EXPECT_TRUE(logging.hasPrefix("[AppAssetsManager] [ERROR] Failed to load 'assets/missing.xml'"));
        }
    }
}

// Only the module "menus" has a completion to post; another id's load reaches the uncaught-error
// handler when it completes.
TEST_F(FilesLoaderTest, TheCompletionOfAnotherModuleIsAnError) {
    bundleList("");
    loader->loadModule("levels");
    turns(3);
    // An id that is not in the list is only logged at first. The load goes on with nothing to
    // read, and the error arises when it tries to post its completion.
    EXPECT_TRUE(logging.has("[FilesLoader] [ERROR] module with id 'levels' isn't in the assets list!!!"));
    EXPECT_EQ(count(GlobalEvent::MENUS_LOAD_COMPLETE), 0u);
    EXPECT_EQ(uncaught, std::vector<std::string>{
                            "[KelvornError] : [FilesLoader, _id levels unknown to send complete!!!] --- null"});
}

// Once a module has loaded, a GPU context made again puts the loading screen up with its message and
// no percentage, and the restored textures take it down; before that, a loss says nothing.
TEST_F(FilesLoaderTest, ALostContextAfterTheLoadCoversTheRestoreWithTheLoadingScreen) {
    bundleList(asset("img", "marble", "assets/marble.png"));
    bundleFile("assets/marble.png", png(2, 2));
    loader->loadModule("menus");
    // No turn has run since loadModule(), so the loader does not react to the restored context
    // yet.
    gpu->restore();
    EXPECT_TRUE(posts.empty()) << "not loaded yet";

    turns(2);
    loader->loadModule("menus");  // a second load adds no second context listener
    turns(2);
    posts.clear();
    gpu->restore();
    // The whole sequence is compared, so a second listener would show up as doubled posts. The
    // message carries the percentage 0, and the percentage post has an empty message.
    EXPECT_EQ(posts, (std::vector<std::string>{LoadingScreenEvent::SHOW,
                                               "LoadingScreenEvent__showMessage|Recalibrating the pinwheel|0",
                                               "LoadingScreenEvent__showLoadingPercentage||0",
                                               LoadingScreenEvent::HIDE}));

    // After destroy() the context outlives the loader's interest in it, so restoring it again must
    // leave posts empty.
    loader->destroy();
    posts.clear();
    gpu->restore();
    EXPECT_TRUE(posts.empty()) << "a destroyed loader hears nothing";
}

}  // namespace
}  // namespace quintavo
