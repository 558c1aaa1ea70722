/*
 * Runs the app's stored data against a real JSON file in a temporary folder and checks both what
 * the getters return and what is on disk. Each test launches one or more AppData objects on that
 * folder. Values go in through setters, achievement events or a hand-written file, and come back
 * through getters or by rereading the file. Launching twice on the same folder stands for a
 * restart, so whatever the second object knows came through the file. The fixture also collects
 * the volumes handed to the sound callback and the recorded log lines, which show whether a bad
 * value was noticed.
 */
#include "core/model/appdata/AppData.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "core/model/achievements/AchievementsData.hpp"
#include "support/RecordedLogging.hpp"
#include "support/store/TemporaryFolder.hpp"
#include "support/tracking/RecordingAppTracker.hpp"
#include "support/url/RecordingUrlOpener.hpp"

namespace quintavo {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Colour numbers passed to achievements_onMissileEvent. The red_ruler count rises with RED, while
// GREEN has no achievement in the two-entry layout used further down.
constexpr int32_t RED = 10, GREEN = 11;

class AppDataTest : public ::testing::Test {
protected:
    // A fatal assertion here keeps the test body from running, so a layout that fails to load is
    // not mistaken for a fault in the achievements.
    void SetUp() override { ASSERT_TRUE(layout.load_file(QUINTAVO_TEST_FIXTURES "/achievements/menusLogic.xml")); }

    // One run of the app on the same app storage.
    std::unique_ptr<AppData> launch(const fs::path& storage) {
        // Fresh rules for each launch, so achievement progress can reach a second run through the
        // store and not through a shared object.
        auto rules = std::make_shared<AchievementsData>(std::make_shared<test::RecordingAppTracker>(),
                                                        std::make_shared<test::RecordingUrlOpener>());
        // The callback captures the fixture, so an app must not outlive it; the tests keep their
        // apps in local variables.
        return std::make_unique<AppData>(storage, [this](double v) { volumes.push_back(v); }, rules);
    }
    std::unique_ptr<AppData> launch() { return launch(folder.path()); }

    fs::path storeFile() const { return folder.path() / "store" / "Quintavo.json"; }
    // Rereads the file on each call, so expectations see what was really written and not what the
    // app holds in memory.
    json stored() const { return test::TemporaryFolder::readJson(storeFile())["sharedData"]; }
    void store(const json& table) const { test::TemporaryFolder::write(storeFile(), json({{"sharedData", table}}).dump()); }

    test::RecordedLogging logging;
    test::TemporaryFolder folder;
    pugi::xml_document layout;
    // Volumes handed to the callback, in order. They pile up across launches until a test clears
    // them.
    std::vector<double> volumes;
};

TEST_F(AppDataTest, AFirstLaunchReadsTheDefaultsAndStoresThem) {
    auto app = launch();
    // NaN marks a score that has not been read yet; initializeForMenus turns it into the default
    // 0.
    EXPECT_TRUE(std::isnan(app->currentPlayerScore()));
    EXPECT_EQ(app->version(), "");
    EXPECT_EQ(stored()["version"], "");
    EXPECT_EQ(app->getTutorialData(), std::nullopt);

    app->initializeForMenus(layout);
    EXPECT_EQ(volumes, std::vector<double>{1});
    EXPECT_EQ(stored()["volume"], 1);
    EXPECT_EQ(app->currentPlayerScore(), 0);
    EXPECT_EQ(app->achievements().size(), 15u);
    const std::string achievements = stored()["achievements"];
    // Searching backwards from position 0 can match only at the start of the text, so this is a
    // "starts with" check.
    EXPECT_EQ(achievements.rfind("id=marble_champion;won=false;currentAmount=0;;;id=richochet_master;", 0), 0u);

    EXPECT_EQ(app->playerScore(), 0);
    EXPECT_EQ(stored()["playerScore"], 0);
    EXPECT_EQ(volumes.size(), 1u);  // later reads only return the cached volume
    app->volume();
    EXPECT_EQ(volumes.size(), 1u);
    EXPECT_FALSE(logging.hasPrefix("[AppData] [WARNING]"));
}

TEST_F(AppDataTest, EveryKeySurvivesARestart) {
    {
        // The inner scope destroys the first app before the second launch, as a real restart
        // would.
        auto app = launch();
        app->initializeForMenus(layout);
        app->setVersion("v 1.0.1__480x800");
        app->setVolume(0);
        app->setPlayerScore(1234);
        app->saveTutorialData("start;;;shoot");
        // Thirty marbles in a single shot reach the goal of marble_champion at once, and the event
        // returns the ID it has just won.
        std::vector<int32_t> cleared(30, RED);
        EXPECT_EQ(app->achievements_onMissileEvent(0, RED, cleared), std::vector<std::string>{"marble_champion"});
        app->achievements_onSocialButtonClicked("twitter_follower");
    }
    // The first run already handed over 1 on initialisation and 0 from setVolume; clearing leaves
    // just what the second run hands over.
    volumes.clear();
    auto app = launch();
    EXPECT_EQ(app->version(), "v 1.0.1__480x800");
    EXPECT_EQ(app->playerScore(), 1234);
    EXPECT_EQ(app->getTutorialData(), "start;;;shoot");
    app->initializeForMenus(layout);
    EXPECT_EQ(volumes, std::vector<double>{0});  // the stored "sound off" reaches the sound service
    // The achievement reported last is expected first: the Twitter click came after the winning
    // shot.
    EXPECT_EQ(app->achievements()[0]->ID(), "twitter_follower");
    EXPECT_EQ(app->achievements()[1]->ID(), "marble_champion");
    EXPECT_TRUE(app->achievements()[1]->won());
    EXPECT_EQ(app->achievements()[1]->currentAmount(), 30);
}

TEST_F(AppDataTest, SoundTogglesWriteTheVolumeAndHandItOver) {
    auto app = launch();
    for (double value : {1.0, 0.0, 1.0, 0.0}) {
        app->setVolume(value);
        EXPECT_EQ(stored()["volume"], value);
        // Reading back must not call the sound service again, or the list checked after the loop
        // would have more than four entries.
        EXPECT_EQ(app->volume(), value);
    }
    EXPECT_EQ(volumes, (std::vector<double>{1, 0, 1, 0}));
}

// A stored value of the wrong type or outside its range is replaced by the default, not converted
// or clamped: a volume of -1 becomes 1 rather than 0, and the text "900" becomes score 0. For the
// volumes "1" and true a conversion would also give 1, so there the warning is what proves the
// value was rejected.
TEST_F(AppDataTest, BadStoredValuesReadAsDefaultsAndAreWrittenBackClean) {
    struct Case {
        const char* key;
        json bad;
        json clean;  // what the key holds after the read
    };
    const Case cases[] = {
        {"volume", "1", 1},        {"volume", 5, 1},           {"volume", -1, 1},       {"volume", true, 1},
        {"playerScore", "900", 0}, {"playerScore", -3, 0},     {"playerScore", 1e300, 0},
        {"playerScore", json::array({5}), 0},                  {"version", 42, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.bad.dump());
        // Without this, a warning left by an earlier case with the same key would satisfy the
        // check at the end of the loop.
        logging.lines().clear();
        store({{c.key, c.bad}});
        auto app = launch();
        const std::string key = c.key;
        if (key == "volume") {
            EXPECT_EQ(app->volume(), c.clean.get<double>());
        } else if (key == "playerScore") {
            EXPECT_EQ(app->playerScore(), c.clean.get<double>());
        } else {
            EXPECT_EQ(app->version(), c.clean.get<std::string>());
        }
        // The getter has also repaired the file, so the next launch finds a valid value.
        EXPECT_EQ(stored()[c.key], c.clean);
        EXPECT_TRUE(logging.hasPrefix(std::string("[AppData] [WARNING] Stored ") + c.key));
    }
}

TEST_F(AppDataTest, StoredTextsOfTheWrongTypeReadAsNothing) {
    store({{"tutorial", 3}, {"achievements", json::object({{"red_ruler", 5}})}});
    auto app = launch();
    EXPECT_EQ(app->getTutorialData(), std::nullopt);
    app->initializeForMenus(layout);
    // With the stored progress rejected, the list starts with the same entry as on a first launch.
    EXPECT_EQ(app->achievements()[0]->ID(), "marble_champion");
    EXPECT_TRUE(stored()["achievements"].is_string());  // replaced by the clean text of the rules
    EXPECT_TRUE(logging.hasPrefix("[AppData] [WARNING] Stored tutorial"));
    EXPECT_TRUE(logging.hasPrefix("[AppData] [WARNING] Stored achievements"));
}

// Each step plants a marker in the file behind the app's back. The app writes its own table, which
// lacks the marker, so a missing marker means that the event caused a write.
TEST_F(AppDataTest, OnlyAReportThatChangesTheRulesWritesTheStore) {
    pugi::xml_document twoAchievements;
    twoAchievements.load_string(R"(<menusLogic><achievements>
        <achievement id="marble_champion" hasAmount="true" amount="30"/>
        <achievement id="red_ruler" hasAmount="true" amount="300" isCurrentAmountIncrementable="true"/>
    </achievements></menusLogic>)");
    auto app = launch();
    app->initializeForMenus(twoAchievements);
    const std::vector<int32_t> twoRed = {RED, RED};
    const std::vector<int32_t> twoGreen = {GREEN, GREEN};
    const std::vector<int32_t> oneRed = {RED};
    struct Step {
        const char* name;
        const std::vector<int32_t>& cleared;
        bool writes;
    };
    const Step steps[] = {
        {"two red marbles", twoRed, true},
        {"a single marble", oneRed, false},
        {"no better shot and no colour with an achievement", twoGreen, false},
        {"two more red marbles", twoRed, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        json marked = stored();
        marked["marker"] = true;  // gone after any write of the table
        store(marked);
        app->achievements_onMissileEvent(0, RED, step.cleared);
        EXPECT_EQ(stored().contains("marker"), !step.writes);
    }
    // marble_champion keeps the best single shot, so two shots of 2 leave it at 2. red_ruler adds
    // up: 2 + 2 = 4. The lone red marble counted for nothing, otherwise the sum would be 5.
    EXPECT_EQ(stored()["achievements"], "id=marble_champion;won=false;currentAmount=2;;;id=red_ruler;won=false;currentAmount=4");
}

TEST_F(AppDataTest, AStoreThatCannotBeWrittenKeepsTheValuesForTheRun) {
    // A regular file stands where the storage path needs a folder, so "file/app" cannot be created
    // and saving fails whatever the user's permissions are.
    test::TemporaryFolder::write(folder.path() / "file", "x");
    auto app = launch(folder.path() / "file" / "app");
    app->initializeForMenus(layout);
    EXPECT_EQ(app->volume(), 1);
    app->setVolume(0);
    app->setPlayerScore(77);
    app->saveTutorialData("start");
    EXPECT_EQ(app->volume(), 0);
    EXPECT_EQ(app->playerScore(), 77);
    EXPECT_EQ(app->getTutorialData(), "start");
    // The failed writes do not hold back the sound service: it still got the default and then the
    // new value, once each.
    EXPECT_EQ(volumes, (std::vector<double>{1, 0}));
}

}  // namespace
}  // namespace quintavo
