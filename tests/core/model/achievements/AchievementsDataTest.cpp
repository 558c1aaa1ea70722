/*
 * Tests the achievement rules from the layout file through play to the saved text. The model takes
 * its definitions from XML and optional saved records, advances amounts from reported shots, and
 * returns the ids a shot has won. Winners move to the front of the list, and that list order is
 * also the order of the saved records. The follow buttons win through a separate path that uses a
 * recording tracker and URL opener. Calling initialize again resets the model, and the
 * table-driven tests rely on that between their cases.
 */
#include "core/model/achievements/AchievementsData.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "BuildConfig.hpp"
#include "core/model/achievements/AchievementIDs.hpp"
#include "errors/KelvornError.hpp"
#include "support/RecordedLogging.hpp"
#include "support/tracking/RecordingAppTracker.hpp"
#include "support/url/RecordingUrlOpener.hpp"

namespace quintavo {
namespace {

using Types = std::vector<int32_t>;

// Marble types as the shots report them. The first three are power-ups with an achievement each
// and one in common, the rest feed a running total per type. Whatever its type, a removed marble
// counts towards the size of the shot.
constexpr int32_t RADIUS = 6, BOMB = 7, RAINBOW = 8, ROCK = 9, RED = 10, GREEN = 11, YELLOW = 12, BLUE = 13,
                  PURPLE = 14, PINK = 15;

// The parentheses matter: with braces this would be a list of the two numbers instead of count
// copies of type.
Types repeated(int32_t type, size_t count) { return Types(count, type); }

class AchievementsDataTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(layout.load_file(QUINTAVO_TEST_FIXTURES "/achievements/menusLogic.xml")); }

    // Without a saved argument the model gets no saved text at all, which is a different input
    // from an empty string. The layout is read again at each call, so amounts and wins start over.
    AchievementsData& initialize(const std::optional<std::string>& saved = std::nullopt) {
        rules.initialize(layout.child("menusLogic").child("achievements"), saved);
        return rules;
    }
    // Loads a small achievements element written in the test.
    AchievementsData& initializeWith(const char* element, const std::optional<std::string>& saved = std::nullopt) {
        // Loading replaces the previous tree in small, so nodes taken from an earlier call must
        // not be used afterwards.
        small.load_string(element);
        rules.initialize(small.child("achievements"), saved);
        return rules;
    }
    // Reports one shot with the removed marble types and the number of wall bounces, and passes
    // back the ids it won. The second argument of the report is 0 in all these tests.
    std::vector<std::string> shot(const Types& cleared, int32_t walls = 0) {
        return rules.onMissileEvent(walls, 0, cleared);
    }
    // Throws for an id that is not in the list, so a wrong id fails the test and does not read
    // past the end.
    const IAchievementVO& get(const std::string& id) const {
        auto found = std::find_if(rules.all().begin(), rules.all().end(), [&](const auto& a) { return a->ID() == id; });
        if (found == rules.all().end()) throw std::runtime_error("no achievement " + id);
        return **found;
    }
    std::vector<std::string> order() const {
        std::vector<std::string> ids;
        for (const auto& a : rules.all()) ids.push_back(a->ID());
        return ids;
    }
    bool logged(const std::string& line) const { return logging.has(line); }
    // The order in which AchievementIDs lists its ids. The first test confirms that the layout
    // file uses the same one, and the other tests then build their expected lists from it.
    static std::vector<std::string> documentOrder() { return {AchievementIDs::ALL.begin(), AchievementIDs::ALL.end()}; }

    // Declared before the model, so recording is in place when the model is made and lasts until
    // after it is destroyed.
    test::RecordedLogging logging;
    std::shared_ptr<test::RecordingAppTracker> tracker = std::make_shared<test::RecordingAppTracker>();
    std::shared_ptr<test::RecordingUrlOpener> opener = std::make_shared<test::RecordingUrlOpener>();
    // Takes the tracker and the opener, so it must be declared after them.
    AchievementsData rules{tracker, opener};
    pugi::xml_document layout;
    pugi::xml_document small;
};

TEST_F(AchievementsDataTest, ReadsTheDefinitionsOfTheLayoutFile) {
    initialize();
    EXPECT_EQ(order(), documentOrder());
    const IAchievementVO& champion = get("marble_champion");
    EXPECT_EQ(champion.frame(), 1u);
    EXPECT_EQ(champion.title(), "Marble Champion");
    EXPECT_EQ(champion.description(), "Destroy 30 marbles in a single shot");
    EXPECT_TRUE(champion.hasAmount());
    EXPECT_EQ(champion.amount(), 30);
    EXPECT_EQ(champion.amountColor(), 0x30558Bu);
    EXPECT_FALSE(champion.isCurrentAmountIncrementable());
    EXPECT_FALSE(champion.hasButton());
    // Tells totals that grow from shot to shot, as here, from a best single result such as the
    // champion's, where the flag is false.
    EXPECT_TRUE(get("rock_rumbler").isCurrentAmountIncrementable());
    EXPECT_EQ(get("richochet_master").description(),
              "Create a combination after bouncing the marble 7 times off the walls");

    const IAchievementVO& facebook = get("facebook_friend");
    EXPECT_EQ(facebook.description(), "Like Quintavo on facebook");
    // An achievement without an amount reads 0 for it and white as its colour.
    EXPECT_FALSE(facebook.hasAmount());
    EXPECT_EQ(facebook.amount(), 0);
    EXPECT_EQ(facebook.amountColor(), 0xFFFFFFu);
    EXPECT_TRUE(facebook.hasButton());
    EXPECT_EQ(facebook.buttonFrame(), 2u);
    EXPECT_TRUE(facebook.isInteractive());
    EXPECT_EQ(get("twitter_follower").buttonFrame(), 1u);
}

TEST_F(AchievementsDataTest, DescriptionsReplaceEveryPlaceholderAndKeepTextWithoutOne) {
    struct Case {
        const char* placeholder;
        const char* description;
        const char* expected;
    };
    // The XML parser turns &amp; into &, so the usual placeholder is "#&#" by the time the model
    // sees it. The third case sets "@" as the placeholder, which leaves "#&#" in the text as
    // ordinary characters.
    const Case cases[] = {
        {"#&amp;#", "Destroy #&amp;# of #&amp;#", "Destroy 30 of 30"},
        {"#&amp;#", "Destroy them all", "Destroy them all"},
        {"@", "@ marbles, not #&amp;#", "30 marbles, not #&#"},
        {"", "Destroy #&amp;# marbles", "Destroy 30 marbles"},  // no placeholder given: the usual one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        const std::string element = std::string("<achievements changeByOnAmount=\"") + c.placeholder +
                                    "\"><achievement id=\"marble_champion\" hasAmount=\"true\" amount=\"30\" "
                                    "description=\"" + c.description + "\"/></achievements>";
        initializeWith(element.c_str());
        EXPECT_EQ(get("marble_champion").description(), c.expected);
    }
}

TEST_F(AchievementsDataTest, TheLayoutMayNotNameAnAchievementWithoutRules) {
    // The inner catch checks the message and throws again, so the outer macro can still check the
    // type. The known blue_buster comes first, which shows that one unknown id is enough to refuse
    // the layout.
    EXPECT_THROW(
        {
            try {
                initializeWith(R"(<achievements><achievement id="blue_buster"/><achievement id="gold_digger"/></achievements>)");
            } catch (const KelvornError& error) {
                EXPECT_EQ(error.message(), AchievementsData::UNKNOWN_ACHIEVEMENT);
                throw;
            }
        },
        KelvornError);
}

TEST_F(AchievementsDataTest, EachAchievementAdvancesFromTheShotsThatConcernIt) {
    struct Shot {
        Types cleared;
        // Times the marble bounced off the walls before the hit.
        int32_t walls = 0;
        bool newWave = false;
    };
    struct Case {
        const char* name;
        std::vector<Shot> shots;
        std::map<std::string, int32_t> amounts;  // every other achievement stays at 0
    };
    // A shot counts once it removes at least two marbles. In the ricochet case the 6 bounces are
    // ignored because that shot removed one marble: the best stays 3, while the blue total is 2 +
    // 2 = 4. In the new-wave case the first wave reaches 4 bombs and the second restarts at 1, so
    // the best remains 4, and the red total still grows to 2.
    const Case cases[] = {
        {"one marble removed counts for nothing", {{{RED}, 5}}, {}},
        {"a hit that removed nothing counts for nothing", {{{}, 5}}, {}},
        {"two marbles removed count", {{{RED, RED}, 0}}, {{"marble_champion", 2}, {"red_ruler", 2}}},
        {"the champion keeps the best single shot",
         {{repeated(GREEN, 5)}, {repeated(GREEN, 3)}},
         {{"marble_champion", 5}, {"green_gourmand", 8}}},
        {"ricochets count only for a combination",
         {{{BLUE, BLUE}, 3}, {{BLUE}, 6}, {{BLUE, BLUE}, 2}},
         {{"richochet_master", 3}, {"marble_champion", 2}, {"blue_buster", 4}}},
        {"power-ups add up within one wave",
         {{{BOMB, RED}}, {{RADIUS, RAINBOW, RED}}},
         {{"power_maniac", 3}, {"bomber_man", 1}, {"radius_expert", 1}, {"rainbow_friend", 1},
          {"marble_champion", 3}, {"red_ruler", 2}}},
        {"a new wave starts the power-ups again but keeps their best",
         {{{BOMB, BOMB, BOMB, BOMB, RED}}, {{BOMB, RED}, 0, true}},
         {{"power_maniac", 4}, {"bomber_man", 4}, {"marble_champion", 5}, {"red_ruler", 2}}},
        {"colour totals add up over waves",
         {{{YELLOW, YELLOW}}, {{PURPLE, PINK, ROCK}, 0, true}, {{YELLOW, ROCK}}},
         {{"yellow_yuppie", 3}, {"purple_popper", 1}, {"pink_ponger", 1}, {"rock_rumbler", 2},
          {"marble_champion", 3}}},
        {"plus and centre types count only as removed marbles", {{{0, 5, 16}}}, {{"marble_champion", 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        initialize();
        rules.onRoundStarted();
        for (const Shot& s : c.shots) {
            if (s.newWave) rules.onRoundStarted();
            // None of the shots in the table reaches a target, so nothing may be reported as won.
            EXPECT_TRUE(shot(s.cleared, s.walls).empty());
        }
        for (const char* id : AchievementIDs::ALL) {
            // An id missing from the expected map has to be at 0, so a shot that advances an
            // unrelated achievement is caught as well.
            auto expected = c.amounts.find(id);
            EXPECT_EQ(get(id).currentAmount(), expected == c.amounts.end() ? 0 : expected->second) << id;
            EXPECT_FALSE(get(id).won()) << id;
        }
    }
}

TEST_F(AchievementsDataTest, EachPlayAchievementIsWonAtItsTargetAndReportedOnce) {
    struct Case {
        const char* id;
        Types cleared;  // one shot that reaches the target
        int32_t walls;
    };
    const Case cases[] = {
        {"marble_champion", repeated(RED, 30), 0}, {"richochet_master", {RED, RED}, 7},
        {"blue_buster", repeated(BLUE, 200), 0},   {"red_ruler", repeated(RED, 300), 0},
        {"yellow_yuppie", repeated(YELLOW, 400), 0}, {"green_gourmand", repeated(GREEN, 500), 0},
        {"purple_popper", repeated(PURPLE, 600), 0}, {"pink_ponger", repeated(PINK, 700), 0},
        {"rock_rumbler", repeated(ROCK, 50), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        initialize();
        const std::vector<std::string> won = shot(c.cleared, c.walls);
        // Searches the result and does not compare it whole, because a large shot wins others too:
        // 300 red marbles also exceed the champion's 30.
        EXPECT_NE(std::find(won.begin(), won.end(), c.id), won.end());
        EXPECT_TRUE(get(c.id).won());
        // The just-won mark is already cleared when the report returns, so the returned list is
        // the place to learn about a win.
        EXPECT_FALSE(get(c.id).justWon());
        // The same shot reaches the target a second time, but a win is reported once and the id
        // must be absent now.
        const std::vector<std::string> again = shot(c.cleared, c.walls);
        EXPECT_EQ(std::find(again.begin(), again.end(), c.id), again.end());
    }
}

TEST_F(AchievementsDataTest, PowerUpAchievementsNeedFiveInOneWave) {
    struct Case {
        const char* id;
        int32_t type;
    };
    for (const Case c : {Case{"bomber_man", BOMB}, Case{"radius_expert", RADIUS}, Case{"rainbow_friend", RAINBOW}}) {
        SCOPED_TRACE(c.id);
        initialize();
        rules.onRoundStarted();
        // The red marble is there to make two removed marbles, since a shot that removes one does
        // not count. Four such shots bring the power-up to 4, one short of the target.
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(shot({c.type, RED}).empty());
        rules.onRoundStarted();
        // A fifth power-up, but in a new wave: the wave's count is 1 and the best stays 4. If
        // waves were added together this shot would win.
        EXPECT_TRUE(shot({c.type, RED}).empty());
        EXPECT_EQ(get(c.id).currentAmount(), 4);
        EXPECT_FALSE(get(c.id).won());

        rules.onRoundStarted();
        for (int i = 0; i < 4; ++i) shot({c.type, RED});
        // The fifth within one wave completes two achievements at once. The common power-up rule
        // is checked before the one for the type, which fixes the order of the result.
        EXPECT_EQ(shot({c.type, RED}), (std::vector<std::string>{"power_maniac", c.id}));
    }
}

TEST_F(AchievementsDataTest, OneShotWinsSeveralInRuleOrderAndTheLastEndsFirstInTheList) {
    initialize();
    // Five bombs and 50 rocks make 55 removed marbles, which passes the champion's 30, the two
    // power-up targets of 5 and the 50 rocks in a single shot.
    Types cleared = repeated(BOMB, 5);
    Types rocks = repeated(ROCK, 50);
    cleared.insert(cleared.end(), rocks.begin(), rocks.end());
    EXPECT_EQ(shot(cleared), (std::vector<std::string>{"marble_champion", "power_maniac", "bomber_man", "rock_rumbler"}));
    // Each winner is moved to the front as it is found, so the list begins with the winners in the
    // reverse of the reported order.
    std::vector<std::string> expected = {"rock_rumbler", "bomber_man", "power_maniac", "marble_champion"};
    for (const char* id : AchievementIDs::ALL) {
        // Looks through the four winners alone, while the others are appended behind them in
        // document order. The iterators are taken anew on each pass because push_back may move the
        // storage.
        if (std::find(expected.begin(), expected.begin() + 4, id) == expected.begin() + 4) expected.push_back(id);
    }
    EXPECT_EQ(order(), expected);
    EXPECT_TRUE(shot({RED}).empty());  // the result list is emptied by the next report
}

TEST_F(AchievementsDataTest, TheSavedTextHoldsEveryRecordInListOrder) {
    initialize();
    shot(repeated(RED, 57));  // wins the champion, which moves to the front with its full count
    // Records are joined by ";;;" and the fields inside one by ";". The amount is the full 57 and
    // not the target of 30, since play does not cap it.
    std::string expected = "id=marble_champion;won=true;currentAmount=57";
    for (const std::string id : AchievementIDs::ALL) {
        if (id != "marble_champion")
            expected += ";;;id=" + id + ";won=false;currentAmount=" + (id == "red_ruler" ? "57" : "0");
    }
    EXPECT_TRUE(rules.dataChanged());
    // Producing the text also clears the changed flag, so the checks before and after this line
    // depend on their order.
    EXPECT_EQ(rules.dataToSave(), expected);
    EXPECT_FALSE(rules.dataChanged());
}

TEST_F(AchievementsDataTest, ProgressCountsOnAfterAWinAndTheNextRunClampsIt) {
    initialize();
    shot(repeated(RED, 300));
    // Goes on counting after the win at 300, to 305, and that uncapped number is what gets saved.
    shot({RED, RED, RED, RED, RED});
    EXPECT_EQ(get("red_ruler").currentAmount(), 305);
    const std::string saved = rules.dataToSave();
    EXPECT_NE(saved.find("id=red_ruler;won=true;currentAmount=305"), std::string::npos);

    AchievementsData nextRun(tracker, opener);
    nextRun.initialize(layout.child("menusLogic").child("achievements"), saved);
    // Searched by hand because get() looks in the fixture's own model, not in this second one.
    const auto& red = *std::find_if(nextRun.all().begin(), nextRun.all().end(),
                                    [](const auto& a) { return a->ID() == "red_ruler"; });
    EXPECT_TRUE(red->won());
    // Reading the record back cuts 305 down to the target of 300 and keeps it won.
    EXPECT_EQ(red->currentAmount(), 300);
}

TEST_F(AchievementsDataTest, SavedRecordsAreRestoredAndNormalised) {
    struct Case {
        const char* name;
        std::string saved;
        std::vector<std::string> first;  // the front of the list; the rest follows in document order
        std::map<std::string, std::pair<bool, int32_t>> state;  // id -> won, current amount
        std::vector<std::string> warnings;
    };
    // Restoring makes the won flag and the amount agree. With a target of 300, a saved 350 becomes
    // won at 300; a won blue_buster saved at 12 is raised to its target of 200; an achievement
    // without an amount goes to 0. Of two records with the same id the first stays, so red_ruler
    // keeps 5 and the later 299 is dropped. A record with no readable id gives two warnings, the
    // second naming the id "null".
    const Case cases[] = {
        {"saved order first, then the rest",
         "id=red_ruler;won=false;currentAmount=57;;;id=marble_champion;won=true;currentAmount=30",
         {"red_ruler", "marble_champion"},
         {{"red_ruler", {false, 57}}, {"marble_champion", {true, 30}}},
         {}},
        {"an amount at the target reads as won", "id=red_ruler;won=false;currentAmount=350", {"red_ruler"},
         {{"red_ruler", {true, 300}}}, {}},
        {"won below the target reads as the target", "id=blue_buster;won=true;currentAmount=12", {"blue_buster"},
         {{"blue_buster", {true, 200}}}, {}},
        {"a won social achievement reads 0", "id=facebook_friend;won=true;currentAmount=4", {"facebook_friend"},
         {{"facebook_friend", {true, 0}}}, {}},
        {"a fraction is cut off", "id=red_ruler;won=false;currentAmount=57.9", {"red_ruler"},
         {{"red_ruler", {false, 57}}}, {}},
        {"an id that no longer exists is dropped", "id=gold_digger;won=true;currentAmount=3;;;id=red_ruler;won=false;currentAmount=1",
         {"red_ruler"}, {{"red_ruler", {false, 1}}},
         {"[AchievementsData] [WARNING] Achievement with id gold_digger doesn't exists anymore!!!"}},
        {"a record without an id", "garbage", {}, {},
         {"[AchievementsData] [WARNING] getAchIdFromString(); Unable to read data from garbage",
          "[AchievementsData] [WARNING] Achievement with id null doesn't exists anymore!!!"}},
        {"a repeated id is read once",
         "id=red_ruler;won=false;currentAmount=5;;;id=blue_buster;won=false;currentAmount=2;;;id=red_ruler;won=true;currentAmount=299",
         {"red_ruler", "blue_buster"},
         {{"red_ruler", {false, 5}}, {"blue_buster", {false, 2}}},
         {"[AchievementsData] [WARNING] Achievement with id red_ruler is saved more than once; the repeat is dropped"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorded log lasts for the whole test, so it is emptied here to keep one case's
        // warnings from satisfying another's.
        logging.lines().clear();
        initialize(c.saved);
        std::vector<std::string> expected = c.first;
        for (const char* id : AchievementIDs::ALL) {
            if (std::find(c.first.begin(), c.first.end(), id) == c.first.end()) expected.push_back(id);
        }
        EXPECT_EQ(order(), expected);
        for (const auto& [id, state] : c.state) {
            EXPECT_EQ(get(id).won(), state.first) << id;
            EXPECT_EQ(get(id).currentAmount(), state.second) << id;
            // Restoring a won record is not a new win and not a change, so neither mark may be set
            // after loading.
            EXPECT_FALSE(get(id).justWon()) << id;
            EXPECT_FALSE(get(id).changed()) << id;
        }
        for (const std::string& warning : c.warnings) EXPECT_TRUE(logged(warning)) << warning;
        // The model is stale after set-up, and its next save holds each of the fifteen once.
        EXPECT_TRUE(rules.dataChanged());
        const std::string saved = rules.dataToSave();
        for (const char* id : AchievementIDs::ALL) {
            // The closing ";" keeps an id from matching a longer one that starts with it.
            const std::string record = std::string("id=") + id + ";";
            const size_t at = saved.find(record);
            EXPECT_NE(at, std::string::npos) << id;
            // A second search, begun just past the first hit, has to fail, which proves that the
            // record is there once.
            EXPECT_EQ(saved.find(record, at + 1), std::string::npos) << id;
        }
    }
}

TEST_F(AchievementsDataTest, MalformedRecordFieldsReadAsDefaultsAndAreLogged) {
    // Five ways to be unreadable: words in place of values, missing fields, a negative amount, a
    // number too large for 32 bits and an empty amount. The id is readable in all of them, so the
    // record still belongs to red_ruler and is not dropped.
    const char* records[] = {
        "id=red_ruler;won=maybe;currentAmount=lots", "id=red_ruler", "id=red_ruler;won=false;currentAmount=-5",
        "id=red_ruler;won=false;currentAmount=99999999999", "id=red_ruler;won=false;currentAmount=",
    };
    for (const char* record : records) {
        SCOPED_TRACE(record);
        logging.lines().clear();
        initialize(record);
        EXPECT_FALSE(get("red_ruler").won());
        EXPECT_EQ(get("red_ruler").currentAmount(), 0);
        EXPECT_TRUE(logged(std::string("[AchievementVO] [WARNING] Malformed saved achievement record read as not won "
                                       "and 0 where unreadable: ") + record));
        // The next save writes the default values, so the malformed text does not survive another
        // round.
        EXPECT_NE(rules.dataToSave().find("id=red_ruler;won=false;currentAmount=0"), std::string::npos);
    }
}

TEST_F(AchievementsDataTest, AnEmptySavedTextKeepsTheDocumentOrder) {
    initialize("");
    EXPECT_EQ(order(), documentOrder());
    // Empty text means no records, not one broken record, so unlike "garbage" it causes no
    // warning.
    EXPECT_TRUE(logging.lines().empty());
}

TEST_F(AchievementsDataTest, AReportThatChangesNothingLeavesTheSavedTextFresh) {
    // The layout holds just the two achievements that keep a best result. With a colour total in
    // it, any further red marble would change the data and the test could not show an unchanged
    // report.
    initializeWith(R"(<achievements>
        <achievement id="marble_champion" hasAmount="true" amount="30"/>
        <achievement id="richochet_master" hasAmount="true" amount="7"/>
    </achievements>)");
    // Set-up leaves the model marked as changed. Saving clears that, so the next check sees the
    // effect of the shot alone.
    rules.dataToSave();
    // Sets the bests that the loop stays at or below: 2 marbles and 3 bounces.
    shot({RED, RED}, 3);
    EXPECT_TRUE(rules.dataChanged());
    rules.dataToSave();
    for (const Types& cleared : {Types{RED, RED}, Types{BOMB, RED}, Types{ROCK}}) {
        shot(cleared, 2);  // no better shot, no better ricochet; the rules of absent achievements are skipped
        EXPECT_FALSE(rules.dataChanged());
    }
    // Three marbles beat the best of 2, so this report is a real change again, even with no
    // bounces.
    shot({RED, RED, RED}, 0);
    EXPECT_TRUE(rules.dataChanged());
}

TEST_F(AchievementsDataTest, AFollowButtonOpensThePageSendsTheHitAndWinsQuietly) {
    struct Case {
        const char* id;
        const char* network;
        const char* page;
    };
    for (const Case c : {Case{"facebook_friend", "facebook", buildconfig::FACEBOOK_PAGE_URL},
                         Case{"twitter_follower", "twitter", buildconfig::TWITTER_PAGE_URL}}) {
        SCOPED_TRACE(c.id);
        // The recorders are shared by both rounds and would otherwise still hold the first
        // network's calls.
        tracker->calls.clear();
        opener->opened.clear();
        initialize();
        // Saved once here so that the changed flag checked below can come from the tap and not
        // from set-up.
        rules.dataToSave();

        rules.onSocialButtonClicked(c.id);
        EXPECT_EQ(tracker->calls, std::vector<std::string>{std::string("linkToSocial ") + c.network});
        EXPECT_EQ(opener->opened, std::vector<std::string>{c.page});
        EXPECT_TRUE(get(c.id).won());
        // The win is not marked as new, so nothing is left for a later report to announce.
        EXPECT_FALSE(get(c.id).justWon());
        EXPECT_EQ(order().front(), c.id);
        EXPECT_TRUE(rules.dataChanged());
        // The saved text must begin with this record, since the tapped achievement has moved to
        // the front. Having no amount, it is saved as won with 0.
        EXPECT_EQ(rules.dataToSave().rfind(std::string("id=") + c.id + ";won=true;currentAmount=0", 0), 0u);

        // A second tap opens the page and sends the hit again, hence the counts of 2, but the
        // achievement is already won and at the front, so there is nothing new to save.
        rules.onSocialButtonClicked(c.id);
        EXPECT_EQ(tracker->calls.size(), 2u);
        EXPECT_EQ(opener->opened.size(), 2u);
        EXPECT_FALSE(rules.dataChanged());
    }
}

TEST_F(AchievementsDataTest, AFollowTapForAnotherIdIsRefused) {
    initialize();
    try {
        // A valid achievement id, but one without a follow button: being known is not enough for
        // this call.
        rules.onSocialButtonClicked("red_ruler");
        FAIL() << "expected a KelvornError";
    } catch (const KelvornError& error) {
        EXPECT_EQ(error.message(), KelvornError::DEFAULT);
        EXPECT_EQ(error.extraMessage(), "AchievementsData, onSocialButtonClicked() targetData.ID 'red_ruler' unmanaged!!!");
    }
    // The refusal comes before any outside effect, so neither a hit nor a page may have gone out.
    EXPECT_TRUE(tracker->calls.empty());
    EXPECT_TRUE(opener->opened.empty());
}

TEST(AchievementIDs, KnowsTheFifteenIdsAndCannotBeConstructed) {
    EXPECT_TRUE(AchievementIDs::isKnown("marble_champion"));
    EXPECT_TRUE(AchievementIDs::isKnown("twitter_follower"));
    // Ids are compared with their case, so a capital letter makes one unknown.
    EXPECT_FALSE(AchievementIDs::isKnown("Marble_champion"));
    EXPECT_FALSE(AchievementIDs::isKnown(""));
    EXPECT_THROW(AchievementIDs(), KelvornError);
}

}  // namespace
}  // namespace quintavo
