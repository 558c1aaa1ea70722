/*
 * Loads real files from temporary folders through an AssetManager and checks what can then be
 * found by name. Tests write files, queue their paths with a name, call loadQueue and step the
 * headless runtime, since the loading advances in its turns and not inside the call. The fixture
 * collects two records along the way: the progress ratios from the callback and the lines the
 * manager logs. Most of what is checked about failure shows up as a log line together with a load
 * that still reaches 1.0.
 */
#include "platform/assets/AssetManager.hpp"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <string>
#include <vector>

#include "engine/gpu/utils/gpu_converter/importer/DocumentTextures.hpp"
#include "platform/audio/FakeAudio.hpp"
#include "platform/display/GpuContext.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/files/AppStorage.hpp"
#include "platform/files/BundleFiles.hpp"
#include "platform/image/PngCodec.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"
#include "support/RecordedLogging.hpp"
#include "support/TraceCapture.hpp"
#include "support/store/TemporaryFolder.hpp"

namespace quintavo::platform {
namespace {

using test::TemporaryFolder;

// Encodes an image of one colour and returns its bytes as a string, the form the file helpers
// take. Building it from two iterators keeps zero bytes, which PNG data contains.
std::string png(int width, int height, uint32_t argb = 0xFF336699) {
    const std::vector<uint8_t> bytes = PngCodec::encode(Bitmap(width, height, argb));
    return {bytes.begin(), bytes.end()};
}

// Lays the regions side by side, each 4 by 4: the third name starts at x 8. The image that goes
// with it must be at least 4 pixels wide per name, so four names need 16. Names go in unescaped
// and must be plain text for XML.
std::string atlasXml(const std::string& imagePath, const std::vector<std::string>& regions) {
    std::string xml = "<TextureAtlas imagePath=\"" + imagePath + "\">";
    int x = 0;
    for (const auto& name : regions) {
        xml += "<SubTexture name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"0\" width=\"4\" height=\"4\"/>";
        x += 4;
    }
    return xml + "</TextureAtlas>";
}

// A bundle folder, an app-storage folder and a manager loading from both, on the headless
// runtime's renderer and zero-delay tasks.
class AssetManagerTest : public ::testing::Test {
protected:
    void bundleFile(const std::string& path, const std::string& content) { bundleFolder.put(path, content); }
    // Writes through the storage but returns the full path, which is what the tests queue for a
    // stored file.
    std::string storageFile(const std::string& name, const std::string& content) {
        storage->writeText(name, content);
        return (storageFolder.path() / name).string();
    }
    // Loads the queue, one turn at a time, and keeps every progress report.
    void loadAll() {
        manager.loadQueue([this](double ratio) { progress.push_back(ratio); });
        // The limit of 100 turns keeps a load that never finishes from hanging the run; the
        // expectations after it fail instead. Reports are added to those already in progress, so a
        // second call in one test does not start a new list.
        for (int turn = 0; turn < 100 && manager.isLoading(); ++turn) runtime.step(1.0 / 60);
    }

    test::TraceCapture trace;
    test::RecordedLogging logging;  // the atlas reader logs what it drops
    // Members are built in the order they stand here. The runtime must come before the GPU
    // context, the storage and the manager, as they take its renderer or its queue when they are
    // created, and it is destroyed after them.
    HeadlessRuntime runtime{16, 16};
    std::shared_ptr<GpuContext> gpu = std::make_shared<GpuContext>(&runtime.renderer());
    std::shared_ptr<FakeAudio> audio = std::make_shared<FakeAudio>();
    TemporaryFolder bundleFolder;
    TemporaryFolder storageFolder;
    std::shared_ptr<BundleFiles> bundle = std::make_shared<BundleFiles>(bundleFolder.path());
    std::shared_ptr<AppStorage> storage = std::make_shared<AppStorage>(storageFolder.path(), runtime.zeroDelayQueue());
    // Stands before the manager because the manager's log callback writes to it.
    std::vector<std::string> log;
    AssetManager manager{gpu, audio, runtime.zeroDelayQueue(), bundle, storage, &DocumentTextures::atlasFromXml,
                         [this](const std::string& line) { log.push_back(line); }};
    std::vector<double> progress;
};

TEST_F(AssetManagerTest, LoadsTenFilesATurnFromTheNextTurnOnAndReportsProgressAfterEach) {
    // With ten files a turn, 23 files need three turns: 10, then 20, then the last 3.
    for (int i = 0; i < 23; ++i) {
        bundleFile("assets/img" + std::to_string(i) + ".png", png(2, 2));
        manager.enqueue("assets/img" + std::to_string(i) + ".png", "img" + std::to_string(i));
    }
    // Calls loadQueue directly instead of loadAll, so the state can be looked at before the first
    // turn and between turns.
    manager.loadQueue([this](double ratio) { progress.push_back(ratio); });
    EXPECT_TRUE(progress.empty()) << "nothing is read before the next turn";
    EXPECT_EQ(manager.getTexture("img0"), nullptr);

    runtime.step(1.0 / 60);
    // Exact comparison of doubles works here, because the expected value comes from the same
    // division, files done by files queued.
    EXPECT_EQ(progress, std::vector<double>{10.0 / 23});
    EXPECT_NE(manager.getTexture("img9"), nullptr);
    // Numbering starts at 0, so img9 is the tenth file and img10 the first of the next turn.
    EXPECT_EQ(manager.getTexture("img10"), nullptr);
    runtime.step(1.0 / 60);
    runtime.step(1.0 / 60);
    EXPECT_EQ(progress, (std::vector<double>{10.0 / 23, 20.0 / 23, 1.0}));
    EXPECT_FALSE(manager.isLoading());
    EXPECT_NE(manager.getTexture("img22"), nullptr);
    EXPECT_EQ(manager.getTexture("img22")->width(), 2);
    EXPECT_EQ(manager.numQueuedAssets(), 0u);
    EXPECT_TRUE(log.empty());

    runtime.step(1.0 / 60);
    EXPECT_EQ(progress.size(), 3u) << "one completion";
}

TEST_F(AssetManagerTest, AnEmptyQueueCompletesOnTheNextTurn) {
    manager.loadQueue([this](double ratio) { progress.push_back(ratio); });
    EXPECT_TRUE(progress.empty());
    runtime.step(1.0 / 60);
    // With nothing queued there is no ratio to compute, yet the caller still gets its one
    // completion report, and not from inside loadQueue.
    EXPECT_EQ(progress, std::vector<double>{1.0});
}

// Whatever fails counts as done and is logged, so the loading completes with what did load.
TEST_F(AssetManagerTest, AFileThatFailsToLoadIsLoggedAndCountsAsDone) {
    bundleFile("assets/good.png", png(2, 2));
    bundleFile("assets/broken.png", "not a png");
    bundleFile("assets/broken.xml", "<a><b></a>");
    bundleFile("assets/noise.mp3", "not a sound");
    // One pixel over the limit in width and only 1 high, so the file is small and the width alone
    // is the reason to refuse it.
    bundleFile("assets/wide.png", png(GpuContext::BASELINE_TEXTURE_SIZE + 1, 1));  // wider than the device allows
    const std::string outside = (bundleFolder.path() / "assets/good.png").string();  // absolute, not in storage
    struct Case {
        std::string path, name;
    };
    const std::vector<Case> cases{{"assets/good.png", "good"},     {"assets/missing.png", "missing"},
                                  {"assets/broken.png", "broken"}, {"assets/broken.xml", "brokenXml"},
                                  {"assets/noise.mp3", "noise"},   {"../escape.png", "escape"},
                                  {outside, "outside"},            {"assets/wide.png", "wide"}};
    // Eight cases and the readme stay below the ten files of a turn, so a single report of 1.0 is
    // expected even though nearly all of them fail.
    for (const Case& c : cases) manager.enqueue(c.path, c.name);
    manager.enqueue("assets/readme.txt", "unknownKind");
    loadAll();

    EXPECT_EQ(progress, std::vector<double>{1.0});
    EXPECT_NE(manager.getTexture("good"), nullptr);
    for (const std::string name : {"missing", "broken", "escape", "outside", "wide"}) {
        EXPECT_EQ(manager.getTexture(name), nullptr);
    }
    EXPECT_EQ(manager.getXml("brokenXml"), nullptr);
    EXPECT_EQ(manager.getSound("noise"), nullptr);
    for (const Case& c : cases) {
        if (c.name == "good") continue;
        const bool logged = std::any_of(log.begin(), log.end(), [&](const std::string& line) {
            // Accepts either the quoted name or the path, since messages may give one or the
            // other. The quotes keep 'broken' from matching a line about 'brokenXml'.
            return line.find("'" + c.name + "'") != std::string::npos || line.find(c.path) != std::string::npos;
        });
        EXPECT_TRUE(logged) << c.name;
    }
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const auto& l) { return l.find("unknownKind") != std::string::npos; }));
    // Refused by its header at the device's texture size, before its pixels are decoded.
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const auto& l) {
        // The sizes in the message tie the refusal to the limit check; a general decoding error
        // would not contain them.
        return l.find("'wide'") != std::string::npos && l.find("PNG too large: 2049x1 exceeds 2048") != std::string::npos;
    }));
}

TEST_F(AssetManagerTest, KeepsDocumentsAndSoundsByName) {
    bundleFile("assets/xml/menusLogic.xml", "<menus><screen name=\"main\"/></menus>");
    bundleFile("assets/particle/tail.pex", "<particleEmitterConfig/>");
    bundleFile("assets/mp3/go.mp3", "SOUND-GO");
    bundleFile("assets/mp3/great.mp3", "SOUND-GREAT");
    bundleFile("assets/mp3/bomb.mp3", "SOUND-BOMB");
    // The fake audio knows a sound by its content, so a length is set for each content before
    // loading. The content of noise.mp3 in the test above has none and gives no sound.
    audio->setDataLength("SOUND-GO", 500);
    audio->setDataLength("SOUND-GREAT", 700);
    audio->setDataLength("SOUND-BOMB", 300);
    manager.enqueue("assets/xml/menusLogic.xml", "menusLogicXml");
    manager.enqueue("assets/particle/tail.pex", "particleMissileTail");
    // Queued before voice_go1 on purpose: the names come back sorted, not in the order of the
    // queue.
    manager.enqueue("assets/mp3/great.mp3", "voice_great1");
    manager.enqueue("assets/mp3/go.mp3", "voice_go1");
    manager.enqueue("assets/mp3/bomb.mp3", "bomb");
    loadAll();

    ASSERT_NE(manager.getXml("menusLogicXml"), nullptr);
    EXPECT_STREQ(manager.getXml("menusLogicXml")->document_element().name(), "menus");
    EXPECT_STREQ(manager.getXml("particleMissileTail")->document_element().name(), "particleEmitterConfig");
    EXPECT_EQ(manager.getSoundNames("voice_"), (std::vector<std::string>{"voice_go1", "voice_great1"}));
    // Without a prefix the names of all sounds are returned, bomb included.
    EXPECT_EQ(manager.getSoundNames().size(), 3u);
    ASSERT_NE(manager.getSound("bomb"), nullptr);
    EXPECT_TRUE(log.empty());
}

// Atlas descriptions pair with the image named by their imagePath; a clip's frames are found by
// prefix across every atlas and the loose images, in the order of their numbers.
TEST_F(AssetManagerTest, FindsAtlasRegionsByNameAndFramesByPrefixAcrossAtlases) {
    // The file is called atlas0_menus.png but is queued as atlas0, and imagePath says atlas0.png.
    // The pairing therefore follows the queued name, not the name on disk.
    manager.enqueue(storageFile("atlas0_menus.png", png(16, 4)), "atlas0");
    // The regions are out of order, and clipX has no number, so sorting and filtering both have
    // something to do.
    manager.enqueue(storageFile("atlas0_menus.xml", atlasXml("atlas0.png", {"clip1", "clip10", "clip2", "clipX"})),
                    "atlas0");
    manager.enqueue(storageFile("atlas1_menus.png", png(8, 4)), "atlas1");
    manager.enqueue(storageFile("atlas1_menus.xml", atlasXml("atlas1.png", {"clip3", "other"})), "atlas1");
    bundleFile("assets/clip4.png", png(3, 3));
    manager.enqueue("assets/clip4.png", "clip4");
    // No image is queued for atlas7, so this description cannot be paired: its region stays
    // unknown and the log names the image.
    manager.enqueue(storageFile("orphan.xml", atlasXml("atlas7.png", {"lost"})), "orphan");
    loadAll();

    // Compares the numbers as numbers: clip10 comes last, while plain text order would put it
    // straight after clip1. clipX is left out here but can still be fetched by its full name
    // below.
    EXPECT_EQ(manager.getTextureNames("clip"), (std::vector<std::string>{"clip1", "clip2", "clip3", "clip4", "clip10"}));
    const auto frames = manager.getTextures("clip");
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_EQ(frames[3], manager.getTexture("clip4"));
    // Regions share the source of the image they are cut from, which shows where a frame came
    // from: clip1 from the first atlas and clip3, at index 2, from the second.
    EXPECT_EQ(frames[0]->source(), manager.getTextureAtlas("atlas0")->texture()->source());
    EXPECT_EQ(frames[2]->source(), manager.getTextureAtlas("atlas1")->texture()->source());
    EXPECT_NE(manager.getTexture("other"), nullptr);
    EXPECT_NE(manager.getTexture("clipX"), nullptr);
    EXPECT_EQ(manager.getTexture("atlas0"), nullptr) << "the atlas image is the atlas now";
    EXPECT_EQ(manager.getXml("atlas0"), nullptr) << "an atlas description is no document of its own";
    EXPECT_EQ(manager.getTexture("lost"), nullptr);
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const auto& l) { return l.find("atlas7") != std::string::npos; }));
}

// What the reader refuses (nothing or an error) is logged and its image stays a plain texture.
TEST_F(AssetManagerTest, AnAtlasTheReaderRefusesIsLoggedAndLeavesItsImage) {
    int calls = 0;
    AssetManager refusing{gpu, audio, runtime.zeroDelayQueue(), bundle, storage,
                          [&calls](std::shared_ptr<Texture>, const std::string& text) -> std::unique_ptr<TextureAtlas> {
                              // The two calls cover both ways to refuse: the first returns null
                              // for atlas0, the second throws for atlas1. An exception must not
                              // escape into the runtime's turn or stop the load.
                              if (++calls == 2) throw std::invalid_argument("bad region");
                              EXPECT_NE(text.find("imagePath=\"atlas0.png\""), std::string::npos);
                              return nullptr;
                          },
                          [this](const std::string& line) { log.push_back(line); }};
    refusing.enqueue(storageFile("atlas0_menus.png", png(4, 4)), "atlas0");
    refusing.enqueue(storageFile("atlas0_menus.xml", atlasXml("atlas0.png", {"a"})), "atlas0");
    refusing.enqueue(storageFile("atlas1_menus.png", png(4, 4)), "atlas1");
    refusing.enqueue(storageFile("atlas1_menus.xml", atlasXml("atlas1.png", {"b"})), "atlas1");
    refusing.loadQueue([this](double ratio) { progress.push_back(ratio); });
    runtime.step(1.0 / 60);

    EXPECT_EQ(progress, std::vector<double>{1.0});
    EXPECT_EQ(calls, 2);
    for (const std::string name : {"atlas0", "atlas1"}) {
        EXPECT_EQ(refusing.getTextureAtlas(name), nullptr);
        EXPECT_NE(refusing.getTexture(name), nullptr);
    }
    // One line for each refused description and none for the images, which loaded normally.
    EXPECT_EQ(log.size(), 2u);
    // A manager without an atlas reader is refused when it is built, not later when the first
    // description arrives.
    EXPECT_THROW(AssetManager(gpu, audio, runtime.zeroDelayQueue(), bundle, storage, nullptr), std::invalid_argument);
}

TEST_F(AssetManagerTest, PurgeDropsEverythingAndStopsALoadInProgress) {
    // Fifteen files take two turns, so after one turn ten are loaded and five still wait when the
    // purge comes.
    for (int i = 0; i < 15; ++i) {
        bundleFile("assets/img" + std::to_string(i) + ".png", png(2, 2));
        manager.enqueue("assets/img" + std::to_string(i) + ".png", "img" + std::to_string(i));
    }
    manager.loadQueue([this](double ratio) { progress.push_back(ratio); });
    runtime.step(1.0 / 60);
    ASSERT_NE(manager.getTexture("img0"), nullptr);
    // A weak reference does not keep the texture alive, and the shared pointer returned here is
    // gone at the end of the statement. Holding that pointer would make the expired check below
    // fail.
    const std::weak_ptr<Texture> held = manager.getTexture("img0");

    manager.purge();
    EXPECT_FALSE(manager.isLoading());
    EXPECT_EQ(manager.getTexture("img0"), nullptr);
    EXPECT_TRUE(held.expired()) << "the manager held the only reference";
    // A turn scheduled before the purge may still come up; these two steps show that it neither
    // loads nor reports.
    runtime.step(1.0 / 60);
    runtime.step(1.0 / 60);
    EXPECT_EQ(progress, std::vector<double>{10.0 / 15}) << "no report after the purge";
    EXPECT_EQ(manager.getTexture("img14"), nullptr);

    // The manager can load again.
    manager.enqueue("assets/img1.png", "again");
    loadAll();
    EXPECT_NE(manager.getTexture("again"), nullptr);
}

TEST_F(AssetManagerTest, ASecondLoadWhileOneRunsIsRefused) {
    bundleFile("assets/a.png", png(2, 2));
    manager.enqueue("assets/a.png", "a");
    manager.loadQueue([this](double ratio) { progress.push_back(ratio); });
    std::vector<double> second;
    manager.loadQueue([&second](double ratio) { second.push_back(ratio); });
    runtime.step(1.0 / 60);
    EXPECT_EQ(progress, std::vector<double>{1.0});
    // The refused call's callback is dropped, not kept for later, and the first load completes as
    // if nothing had happened. The refusal leaves the one log line.
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(AssetManagerTest, TellsWhenTheTexturesWereRestoredAfterALostContext) {
    int restored = 0;
    manager.addTexturesRestoredListener([&restored] { ++restored; });
    gpu->restore();
    EXPECT_EQ(restored, 1);
    // The second restore must leave the counter at 1, as the listener is no longer registered.
    manager.removeEventListeners();
    gpu->restore();
    EXPECT_EQ(restored, 1);
}

}  // namespace
}  // namespace quintavo::platform
