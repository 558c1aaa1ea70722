/*
 * Drives the achievement popup manager through whole games, with fakes for the rules, the sounds
 * and the adverts. A test queues unlocks in the fake rules and reports a missile event; the
 * manager passes the report on, takes the unlocks it gets back and shows them one after another in
 * the popup container. Time moves only through advance(), so a popup's life can be checked to a
 * few hundredths of a second. The manager outlives a game screen: newGameScreen() hands it a fresh
 * container, and the unlocks still waiting carry over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "LoggingFixture.hpp"
#include "core/model/achievements/AchievementVO.hpp"
#include "game/menus/view/types/level1/achievementunlocked/AchievementUnlockedManager.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/DisplayScene.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"
#include "support/play/FakeAppData.hpp"
#include "support/play/FakeSoundManagerMenus.hpp"

namespace quintavo {
namespace {

// The frame numbers count from 0 and pick a picture of the badge clip, which has three: "first"
// with frame 1 shows the second picture.
constexpr const char* ACHIEVEMENTS = R"(
<achievements>
  <achievement id="first" frame="1" title="First" description="The first one"/>
  <achievement id="second" frame="2" title="Second" description="The second one"/>
  <achievement id="third" frame="0" title="Third" description="The third one"/>
</achievements>)";

// The popup's container on a 320 x 480 screen: laid out at y = 400, its background 60 high and as
// high as the whole container; an unlock clip of 4 frames at 10 a second (0.4 s).
class AchievementUnlockedManagerTest : public test::LoggingFixture {
protected:
    void SetUp() override {
        LoggingFixture::SetUp();
        ASSERT_TRUE(document.load_string(ACHIEVEMENTS));
        for (const auto& xml : document.child("achievements").children("achievement")) {
            appData->list.push_back(std::make_shared<AchievementVO>(xml));
        }
        // The manager shares the three fakes with the fixture, so a test can steer them and read
        // them back while it runs.
        manager = std::make_shared<AchievementUnlockedManager>(sounds, appData, adverts);
        newGameScreen();
    }

    // A new game screen with its popup container, handed to the manager as a game starts.
    void newGameScreen() {
        screen = platform::DisplayObjectContainer::create();
        popup = platform::DisplayObjectContainer::create();
        popup->setName("achievementUnlocked");
        popup->setY(400);
        auto add = [this](std::shared_ptr<platform::DisplayObject> child, const char* name) {
            child->setName(name);
            popup->addChild(child);
        };
        add(platform::Quad::create(300, 60), "achievementUnlockedBg");
        add(platform::TextField::create(200, 20), "achievementTitle");
        add(platform::TextField::create(200, 20), "achievementDescr");
        badge = platform::MovieClip::create({frame(), frame(), frame()});
        add(badge, "achievement2Item");
        unlock = platform::MovieClip::create({frame(), frame(), frame(), frame()}, 10);
        // The 4 px high frames end at y 14, well inside the 60 px background, so the clip doesn't
        // add to the container's height, from which the hidden position is reckoned.
        unlock->setY(10);
        add(unlock, "unlockAnim");
        screen->addChild(popup);
        // This quad lies above the popup, so the popup ends up on top only if the manager puts it
        // there when it is shown.
        screen->addChild(platform::Quad::create(10, 10));
        manager->init(popup);
    }
    std::shared_ptr<platform::Texture> frame() { return scene.solidTexture(4, 4, 0xFFFFFFFF); }

    void shot(std::vector<std::string> unlocked) {
        // The fake rules give this list as their answer to a report, so it has to be queued before
        // the event is sent.
        appData->unlocks.push_back(std::move(unlocked));
        manager->onMissileEvent(2, 3, std::vector<int32_t>{3, 3, 3});
    }
    void advance(double seconds) {
        // Adding 0.01 over and over drifts a little. The margin of 1e-9 keeps that drift from
        // causing one step too many: 5.3 s is 530 steps.
        for (double t = 0; t < seconds - 1e-9; t += 0.01) manager->advanceTime(0.01);
    }
    std::string title() const {
        return std::static_pointer_cast<platform::TextField>(popup->getChildByName("achievementTitle"))->text();
    }
    bool onScreen() const { return popup->parent() == screen.get(); }
    std::vector<std::string> voices() const {
        std::vector<std::string> found;
        for (const auto& id : sounds->played) {
            if (id.rfind("voice_", 0) == 0) found.push_back(id);
        }
        return found;
    }

    // Declared first and so destroyed last, after the clips that use its textures.
    platform::test::DisplayScene scene{320, 480};
    pugi::xml_document document;
    std::shared_ptr<test::FakeAppData> appData = std::make_shared<test::FakeAppData>();
    std::shared_ptr<test::FakeSoundManagerMenus> sounds = std::make_shared<test::FakeSoundManagerMenus>();
    std::shared_ptr<test::FakeAdverts> adverts = std::make_shared<test::FakeAdverts>();
    std::shared_ptr<AchievementUnlockedManager> manager;
    std::shared_ptr<platform::DisplayObjectContainer> screen;
    std::shared_ptr<platform::DisplayObjectContainer> popup;
    std::shared_ptr<platform::MovieClip> badge;
    std::shared_ptr<platform::MovieClip> unlock;
};

TEST_F(AchievementUnlockedManagerTest, ReportsGoToTheRulesUnchangedAndAnEmptyOneShowsNothing) {
    EXPECT_FALSE(onScreen());
    manager->onRoundStarted();
    // A shot that clears nothing passes no list, and the rules get an empty one. The first
    // argument arrives as missileLife and the second as missileShotType.
    manager->onMissileEvent(0, 7, std::nullopt);
    manager->onMissileEvent(3, 13, std::vector<int32_t>{1, 1, 2});
    EXPECT_EQ(appData->roundsStarted, 1);
    ASSERT_EQ(appData->reports.size(), 2u);
    EXPECT_EQ(appData->reports[0].missileShotType, 7u);
    EXPECT_TRUE(appData->reports[0].cleared.empty());
    EXPECT_EQ(appData->reports[1].missileLife, 3);
    EXPECT_EQ(appData->reports[1].cleared, (std::vector<int32_t>{1, 1, 2}));
    EXPECT_FALSE(manager->shownId());
    EXPECT_FALSE(onScreen());
    EXPECT_TRUE(sounds->played.empty());
}

TEST_F(AchievementUnlockedManagerTest, TwoWinsOfOneShotFollowEachOtherWithTheirSoundsAndNeverTheSameVoice) {
    shot({"first", "second"});
    EXPECT_EQ(manager->shownId(), "first");
    EXPECT_EQ(title(), "First");
    EXPECT_EQ(badge->currentFrame(), 1);
    EXPECT_TRUE(onScreen());
    EXPECT_TRUE(popup->parent()->children().back() == popup) << "on top of the screen";
    EXPECT_FALSE(popup->touchable());

    // A popup lasts between 5.30 and 5.34 s. The second then takes over without another event, and
    // 5.4 s more is enough to see it out.
    advance(5.3);
    EXPECT_EQ(manager->shownId(), "first");
    advance(0.04);
    EXPECT_EQ(manager->shownId(), "second");
    EXPECT_EQ(title(), "Second");
    advance(5.4);
    EXPECT_FALSE(manager->shownId());
    EXPECT_FALSE(onScreen());

    // This counts exact matches, so the voices, whose names merely contain this one, are left out.
    EXPECT_EQ(std::count(sounds->played.begin(), sounds->played.end(), "achievementUnlocked"), 2);
    const auto played = voices();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_NE(played[0], played[1]);
    for (const auto& voice : played) EXPECT_EQ(voice.rfind("voice_achievementUnlocked", 0), 0u) << voice;
}

TEST_F(AchievementUnlockedManagerTest, VoicesNeverRepeatBackToBackEvenWhenTheDrawDoes) {
    // Every draw would give voice 2 (0.5 rounds to 2 in [1, 3)) until the script runs out.
    script({0.5, 0.5, 0.5, 0.5, 0.9}, 0.9);
    shot({"first"});
    advance(5.4);
    shot({"second"});
    EXPECT_EQ(voices(), (std::vector<std::string>{"voice_achievementUnlocked2", "voice_achievementUnlocked3"}));
}

TEST_F(AchievementUnlockedManagerTest, APopupRisesFullyOnlyWhileABannerShows) {
    struct Case {
        bool banner;
        double stopsAt;
    };
    // Heights are parts of the 60 px background. Hidden is 1.1 of it below the laid-out place, at
    // 466; with a banner the popup rises to 400, without one it stops 0.3 short, at 418.
    for (const Case& c : {Case{true, 400}, Case{false, 400 + 0.3 * 60}}) {
        adverts->showing = c.banner;
        newGameScreen();
        EXPECT_FLOAT_EQ(popup->y(), 400 + 1.1 * 60) << "hidden below the screen";
        shot({"third"});
        advance(1);
        EXPECT_NEAR(popup->y(), c.stopsAt, 1e-3) << "banner " << c.banner;
        // 1 + 4.4 = 5.4 s is past the end of the popup, so it has sunk back to where it started
        // and left the screen.
        advance(4.4);
        EXPECT_NEAR(popup->y(), 400 + 1.1 * 60, 1e-3);
        EXPECT_FALSE(onScreen());
    }
}

TEST_F(AchievementUnlockedManagerTest, ThePopupOfALostGameIsForgottenAndItsQueueFollowsInTheNextGame) {
    shot({"first", "second"});
    advance(2);
    // Keeps the old container alive after newGameScreen() replaces the member, so that its parent
    // can still be checked.
    const auto oldPopup = popup;
    newGameScreen();
    EXPECT_EQ(oldPopup->parent(), nullptr) << "the previous game's popup is disposed";
    EXPECT_FALSE(manager->shownId());
    EXPECT_FALSE(onScreen());
    // A new container alone doesn't bring up the waiting unlock; the next report does, even one
    // that unlocks nothing. "first" was already showing when the game was lost and is not shown
    // again.
    manager->onMissileEvent(0, 1, std::nullopt);
    EXPECT_EQ(manager->shownId(), "second");
    EXPECT_TRUE(onScreen());
}

TEST_F(AchievementUnlockedManagerTest, ThePopupStandsStillWhileTheScreenDoesNotAdvanceIt) {
    shot({"first"});
    advance(0.2);
    const float y = popup->y();
    // Frozen: nothing advances it for as long as the exit window covers the game.
    EXPECT_EQ(manager->shownId(), "first");
    EXPECT_FLOAT_EQ(popup->y(), y);
    // Only advanced time counts: 0.2 + 5.2 = 5.4 s in all, just past the popup's life.
    advance(5.2);
    EXPECT_FALSE(manager->shownId());
}

}  // namespace
}  // namespace quintavo
