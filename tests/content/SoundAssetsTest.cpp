// The bundle's asset list and sounds, decoded by the audio back end and registered with the game's
// sound service as the loaded "menus" module hands them over.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "content/ContentNeeds.hpp"
#include "content/ModulePreparation.hpp"
#include "game/menus/model/soundmanager/SoundManagerMenus.hpp"
#include "loaders/types/consts/AssetTypes.hpp"
#include "platform/audio/SdlMixerAudio.hpp"
#include "sound/SoundChannelIDs.hpp"

namespace quintavo::content {
namespace {

const std::string BUNDLE = ASSETS + "/..";  // asset paths are relative to the bundle's root

struct SoundRow {
    std::string id;
    std::string path;
    std::string channelID;
};

class SoundAssets : public ::testing::Test {
  protected:
    // Runs once for all tests of the fixture, which then share the decoded sounds. Repeated ids
    // and decoding errors are collected rather than asserted here, so that a test can report them
    // all together.
    static void SetUpTestSuite() {
        // Has to be set before the audio is created. The last argument 0 keeps a value that is
        // already in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);  // ctest sets it; so does a plain run of the program
        ASSERT_TRUE(_list.load_file((ASSETS + "/xml/assets.xml").c_str())) << "assets.xml is unreadable";
        std::string error;
        _audio = platform::SdlMixerAudio::create(error);
        ASSERT_NE(_audio, nullptr) << error;
        // A sound's channel is that of the first row of its id, as the asset manager keeps it.
        for (const pugi::xml_node& asset : menusModule().children("asset")) {
            // The attribute is wrapped in a std::string so that the text is compared and not a
            // pointer.
            if (std::string(asset.attribute("type").value()) != AssetTypes::SOUND) continue;
            const std::string id = asset.attribute("id").value();
            // Only the first row of an id is stored; a later one leaves path and channel untouched
            // and is noted as repeated.
            if (_first.contains(id)) {
                _repeated.push_back(id);
                continue;
            }
            _first[id] = {id, asset.attribute("path").value(), asset.attribute("channelID").value()};
        }
        // The map is walked in the order of the ids, not in that of the rows in the file.
        for (const auto& [id, row] : _first) {
            platform::AudioDecodeResult decoded = _audio->load(BUNDLE + "/" + row.path);
            if (!decoded) _decodeErrors.push_back(row.path + ": " + decoded.error);
            // A sound whose decoding failed is added as well, so the list has one entry for each
            // distinct id; the error text is kept separately.
            _sounds.push_back({id, row.channelID, decoded.sound});
        }
    }
    static void TearDownTestSuite() {
        // The sounds are released before the audio back end that decoded them.
        _sounds.clear();
        _audio.reset();
    }

    void SetUp() override {
        // If the shared setup stopped early there is no audio, and the test ends here before a
        // service is built.
        ASSERT_NE(_audio, nullptr);
        // The log has to exist before the service is initialized, or warnings about the module
        // would be missed. Each test gets a new service fed from the same shared sounds.
        log = std::make_unique<WarningLog>();
        service = std::make_unique<SoundManagerMenus>();
        service->initializeWith(soundTransforms(), _sounds);
    }
    void TearDown() override {
        service.reset();
        log.reset();
    }

    // A missing module gives an empty node, over whose children a loop simply runs zero times.
    static pugi::xml_node menusModule() {
        return _list.child("assets").find_child_by_attribute("module", "id", "menus");
    }
    static pugi::xml_node soundTransforms() {
        return _list.child("assets").find_child_by_attribute("soundTransforms", "id", "menus");
    }

    static pugi::xml_document _list;
    static std::unique_ptr<platform::SdlMixerAudio> _audio;
    static std::map<std::string, SoundRow> _first;
    static std::vector<std::string> _repeated;
    static std::vector<std::string> _decodeErrors;
    static std::vector<SoundAssetVO> _sounds;

    std::unique_ptr<WarningLog> log;
    std::unique_ptr<SoundManagerMenus> service;
};

pugi::xml_document SoundAssets::_list;
std::unique_ptr<platform::SdlMixerAudio> SoundAssets::_audio;
std::map<std::string, SoundRow> SoundAssets::_first;
std::vector<std::string> SoundAssets::_repeated;
std::vector<std::string> SoundAssets::_decodeErrors;
std::vector<SoundAssetVO> SoundAssets::_sounds;

// Numbers start at 1: numbered("hit", 3) gives hit1, hit2 and hit3, and a count of 0 gives an
// empty list.
std::vector<std::string> numbered(const std::string& stem, int count) {
    std::vector<std::string> ids;
    for (int i = 1; i <= count; ++i) ids.push_back(stem + std::to_string(i));
    return ids;
}

// Every id the game plays. Only the ambiance loops, which only its own channel does.
std::map<std::string, std::string> playedSounds() {
    std::vector<std::string> sfx = {
        "buttonClick", "gameOver",   "voice_go1", "voice_go2", "voice_start", "achievementUnlocked",
        "newPowerup",  "swap",       "bomb",      "radius",    "rainbow",     "levelComplete",
        "newWave",     "marbleShot", "ricochet",  "marbleFail"};
    // The count is the highest number in use, so adding a variant to the game means raising it
    // here. These stems give 29 ids, which with the 16 above makes 45 on the effects channel.
    for (const auto& [stem, count] :
         std::vector<std::pair<std::string, int>>{{"voice_awesome", 3},
                                                  {"voice_great", 2},
                                                  {"voice_keepGoing", 4},
                                                  {"voice_newHighScore", 3},
                                                  {"voice_achievementUnlocked", 3},
                                                  {"voice_powerup", 2},
                                                  {"hit", 6},
                                                  {"combine", 6}}) {
        for (const std::string& id : numbered(stem, count)) sfx.push_back(id);
    }
    std::map<std::string, std::string> channels;
    for (const std::string& id : sfx) channels[id] = SoundChannelIDs::SFX;
    channels["ambiance"] = SoundChannelIDs::AMBIANCE;
    return channels;
}

TEST_F(SoundAssets, EverySoundRowDecodesOnceUnderItsId) {
    EXPECT_EQ(_decodeErrors, std::vector<std::string>{});
    EXPECT_EQ(_repeated, std::vector<std::string>{}) << "a later row of an id is never loaded";
    for (const auto& [id, row] : _first) {
        // rfind with position 0 can match only at the very start, so this is a prefix test:
        // "old/assets/mp3/a.mp3" gives npos and fails.
        EXPECT_EQ(row.path.rfind("assets/mp3/", 0), 0u) << id << ": " << row.path;
    }
    EXPECT_EQ(log->lines(), std::vector<std::string>{}) << "the service refused part of the module";
}

TEST_F(SoundAssets, EverySoundTheGamePlaysIsRegisteredOnItsChannelAndHasALength) {
    for (const auto& [id, channel] : playedSounds()) {
        SCOPED_TRACE(id);
        // Guards the at() below, which throws for an unknown id. It is fatal, so the first id
        // without a row ends the test.
        ASSERT_TRUE(_first.contains(id)) << "no asset row";
        EXPECT_EQ(_first.at(id).channelID, channel);
        EXPECT_GT(service->getSoundLength(id), 0);
    }
}

// The game over screen is asked for after two thirds of this sound.
TEST_F(SoundAssets, GameOverLastsTwoToThreeSeconds) {
    // Both ends are allowed. Two thirds of 2 to 3 seconds puts the game over screen about 1.3 to 2
    // seconds after the sound starts.
    EXPECT_GE(service->getSoundLength("gameOver"), 2);
    EXPECT_LE(service->getSoundLength("gameOver"), 3);
}

TEST_F(SoundAssets, EveryVolumeSettingNamesARegisteredSound) {
    // An empty node converts to false, so a missing element is reported as such before its
    // children are walked.
    ASSERT_TRUE(soundTransforms()) << "no soundTransforms of the menus module";
    int settings = 0;
    for (const pugi::xml_node& transform : soundTransforms().children("soundTransform")) {
        const std::string id = transform.attribute("soundID").value();
        EXPECT_GT(service->getSoundLength(id), 0) << "'" << id << "' is no registered sound";
        // Without a volume the sound reads as silent.
        EXPECT_TRUE(transform.attribute("transform")) << id;
        ++settings;
    }
    // An element without any settings would pass the loop unchecked, so at least one is required.
    EXPECT_GT(settings, 0);
}

}  // namespace
}  // namespace quintavo::content
