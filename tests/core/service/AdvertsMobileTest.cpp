/*
 * Drives the mobile adverts through a fake banner extension and checks the exact calls it
 * receives. A show request first hides and removes banners at once, then queues a delayed task
 * that creates the new banner, which appears when the extension reports it as loaded. The tests
 * stand in for both the clock and the extension: runDelayed fires the queued tasks and send
 * delivers the notices. The order of these steps within a test decides what is being checked, for
 * example a hide that arrives before the banner exists.
 */
#include "core/service/adverts/AdvertsMobile.hpp"

#include <gtest/gtest.h>

#include "core/service/adverts/AdvertsTypes.hpp"
#include "errors/KelvornError.hpp"
#include "support/RecordedLogging.hpp"
#include "support/extensions/FakeBannerExtension.hpp"

namespace quintavo {
namespace {

using platform::BannerNoticeType;
using Calls = std::vector<std::string>;

class AdvertsMobileTest : public ::testing::Test {
protected:
    std::unique_ptr<AdvertsMobile> make(bool supported = true, const std::string& platformName = "Android") {
        extension = std::make_shared<test::FakeBannerExtension>(supported, platformName);
        // The scheduler only stores tasks, so nothing delayed happens until a test asks for it.
        // The ad units are given as Android game, Android game over, iOS game, iOS game over, then
        // the test device.
        auto adverts = std::make_unique<AdvertsMobile>(
            extension, [this](double delay, std::function<void()> task) { delayed.push_back({delay, std::move(task)}); },
            AdvertsMobile::AdUnits{"a-game", "a-over", "i-game", "i-over", "device-7"});
        // Drops the set-up calls made by the constructor, so call lists in the tests start with
        // the first show or hide.
        extension->calls.clear();
        return adverts;
    }
    // Runs the delayed tasks waiting on the animation clock, checking their delay.
    void runDelayed() {
        // The queue is emptied before the tasks run, so a task that schedules another one adds it
        // to the next round and does not disturb this loop.
        auto tasks = std::move(delayed);
        delayed.clear();
        for (auto& [delay, task] : tasks) {
            EXPECT_DOUBLE_EQ(delay, 0.1);
            task();
        }
    }

    test::RecordedLogging logging;
    // Shared with the adverts under test, and replaced on each call of make.
    std::shared_ptr<test::FakeBannerExtension> extension;
    std::vector<std::pair<double, std::function<void()>>> delayed;
};

TEST_F(AdvertsMobileTest, SetsUpTheExtensionWhenItIsSupported) {
    // Built by hand because make would clear the very calls this test is about.
    extension = std::make_shared<test::FakeBannerExtension>();
    AdvertsMobile adverts(extension, [](double, std::function<void()>) {},
                          AdvertsMobile::AdUnits{"a", "b", "c", "d", "device-7"});
    EXPECT_EQ(extension->calls,
              (Calls{"setLogging false", "setRenderLayerType 2", "setOperationMode true", "setTestDevice device-7"}));
    EXPECT_EQ(extension->listeners.size(), 1u);
}

TEST_F(AdvertsMobileTest, ABannerRequestedAndHiddenAtOnceNeverShows) {
    auto adverts = make();
    adverts->show(AdvertsTypes::IN_GAME);
    adverts->hide();
    EXPECT_EQ(extension->calls, (Calls{"hideAllBanners", "removeBanner in game", "hideAllBanners"}));
    // The hide does not cancel the queued creation: the banner is still created, but its loaded
    // notice no longer leads to showBanner.
    runDelayed();
    extension->send(BannerNoticeType::LOADED, "in game");
    EXPECT_EQ(extension->calls, (Calls{"hideAllBanners", "removeBanner in game", "hideAllBanners",
                                       "createBanner in game|a-game|0|8|false"}));
    EXPECT_FALSE(adverts->isShowingNow());
    adverts->hide();  // a second hide before the next show does nothing
    EXPECT_EQ(extension->calls.size(), 4u);
}

TEST_F(AdvertsMobileTest, TwoRequestsWithinTheDelayEachShowWhenLoaded) {
    auto adverts = make();
    // Nothing has been shown yet, so this hide makes no call; the expected list starts with the
    // calls of the first show.
    adverts->hide();
    adverts->show(AdvertsTypes::IN_GAME);
    // The second request does not replace the first one. Both creations stay queued, and each
    // banner is shown on its own loaded notice.
    adverts->show(AdvertsTypes::GAME_OVER);
    runDelayed();
    extension->send(BannerNoticeType::LOADED, "in game");
    extension->send(BannerNoticeType::LOADED, "game over");
    EXPECT_EQ(extension->calls, (Calls{"hideAllBanners", "removeBanner in game", "hideAllBanners", "removeBanner game over",
                                       "createBanner in game|a-game|0|8|false",
                                       "createBanner game over|a-over|0|8|false", "showBanner in game",
                                       "showBanner game over"}));
    EXPECT_TRUE(adverts->isShowingNow());
}

TEST_F(AdvertsMobileTest, ShowingAnotherBannerHidesTheVisibleOneUntilTheNewOneLoads) {
    auto adverts = make();
    adverts->show(AdvertsTypes::IN_GAME);
    runDelayed();
    extension->send(BannerNoticeType::LOADED, "in game");
    ASSERT_TRUE(adverts->isShowingNow());

    extension->calls.clear();
    adverts->show(AdvertsTypes::GAME_OVER);
    EXPECT_EQ(extension->calls, (Calls{"hideAllBanners", "removeBanner game over"}));
    // The state drops as soon as the other banner is requested, not when that banner is ready.
    EXPECT_FALSE(adverts->isShowingNow());
    runDelayed();
    // A failed load is logged and leaves the request standing, so a later loaded notice for the
    // same banner still shows it.
    extension->send(BannerNoticeType::FAILED_TO_LOAD, "game over");
    EXPECT_FALSE(adverts->isShowingNow());
    extension->send(BannerNoticeType::LOADED, "game over");
    EXPECT_TRUE(adverts->isShowingNow());
    EXPECT_TRUE(logging.has("[AdvertsMobile] [DEBUG] onBannerEvent, failedToLoad"));
    EXPECT_TRUE(logging.has("[AdvertsMobile] [DEBUG] onBannerEvent, loaded"));
}

TEST_F(AdvertsMobileTest, TheUnitDependsOnPlacementAndPlatform) {
    struct Case {
        const char* platform;
        const char* placement;
        const char* unit;
    };
    const Case cases[] = {
        {"Android", AdvertsTypes::IN_GAME, "a-game"}, {"Android", AdvertsTypes::GAME_OVER, "a-over"},
        {"iOS", AdvertsTypes::IN_GAME, "i-game"},     {"iOS", AdvertsTypes::GAME_OVER, "i-over"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + ", " + c.placement);
        auto adverts = make(true, c.platform);
        adverts->show(c.placement);
        runDelayed();
        // Creation is the last call, after the hide and remove made by show, so the back of the
        // list holds the chosen unit.
        EXPECT_EQ(extension->calls.back(), std::string("createBanner ") + c.placement + "|" + c.unit + "|0|8|false");
    }
}

TEST_F(AdvertsMobileTest, AnUnknownPlacementIsRefused) {
    auto adverts = make();
    adverts->show("pop-up");
    // An empty queue means that no banner will be created later for the unknown name.
    EXPECT_TRUE(delayed.empty());
    EXPECT_TRUE(logging.has("[AdvertsMobile] [ERROR] show(): unknown banner placement 'pop-up'"));
}

TEST_F(AdvertsMobileTest, WithoutTheExtensionNothingHappens) {
    auto adverts = make(false);
    adverts->show(AdvertsTypes::IN_GAME);
    adverts->hide();
    adverts->show(AdvertsTypes::GAME_OVER);
    EXPECT_TRUE(delayed.empty());
    EXPECT_TRUE(extension->calls.empty());
    // An unsupported extension is left alone from the start: the constructor does not even
    // register a listener.
    EXPECT_TRUE(extension->listeners.empty());
    EXPECT_FALSE(adverts->isShowingNow());
}

TEST_F(AdvertsMobileTest, DestroyHidesStopsListeningAndDropsAWaitingBanner) {
    auto adverts = make();
    adverts->show(AdvertsTypes::IN_GAME);
    extension->calls.clear();
    adverts->destroy();
    EXPECT_EQ(extension->calls, (Calls{"hideAllBanners"}));
    EXPECT_TRUE(extension->listeners.empty());
    // The task queued by show still fires after destroy, but it must not create a banner any more.
    runDelayed();
    // The destructor runs after an explicit destroy and must not hide a second time, so the count
    // stays at one.
    adverts.reset();
    EXPECT_EQ(extension->calls.size(), 1u);
}

// Needs no fixture: creating an instance must throw, since the class just offers the placement
// names.
TEST(AdvertsTypes, IsAHolderOfConstantsOnly) { EXPECT_THROW(AdvertsTypes(), KelvornError); }

}  // namespace
}  // namespace quintavo
