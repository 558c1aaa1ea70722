/*
 * Checks app services taken from the injector of a headless app, partly by what they leave in the
 * recorded analytics and banner calls and in the storage folder. The fixture builds a new app for
 * each test and advances it one step before the body runs; the last test builds its own app to
 * switch the extensions off.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/model/appdata/IAppData.hpp"
#include "core/model/resolutionmatcher/IResolutionMatcher.hpp"
#include "core/service/adverts/AdvertsTypes.hpp"
#include "core/service/adverts/IAdverts.hpp"
#include "core/service/social/IFacebookService.hpp"
#include "core/service/social/ITwitterService.hpp"
#include "core/service/tracking/IAppTracker.hpp"
#include "game/menus/model/soundmanager/ISoundManagerMenus.hpp"
#include "platform/injector/Context.hpp"
#include "support/HeadlessApp.hpp"

namespace quintavo {
namespace {

using test::HeadlessApp;

// The services of the app's configuration, made from what the device gives.
class AppServices : public ::testing::Test {
protected:
    void SetUp() override { app.step(); }
    template <class I>
    std::shared_ptr<I> get() {
        return app.app().context()->injector().get<I>();
    }
    size_t count(const std::vector<std::string>& calls, const std::string& call) {
        return static_cast<size_t>(std::count(calls.begin(), calls.end(), call));
    }

    HeadlessApp app;
};

TEST_F(AppServices, TheTrackerTheNativeRootReportedThroughIsTheSingleOne) {
    // Already recorded by the time the test first asks for the tracker.
    EXPECT_EQ(count(app.analytics().calls, "[] view start app"), 1u);
    get<IAppTracker>()->enterMenu("main_menu");
    EXPECT_EQ(app.analytics().calls.back(), "[] view main_menu");
    EXPECT_EQ(count(app.analytics().calls, "[] appName Quintavo"), 1u) << "one tracker made";
}

// The banner is created 0.1 s later on the global clock, which stands still in the background.
TEST_F(AppServices, ABannerIsCreatedAfterATenthOfASecondOfFrames) {
    const auto adverts = get<IAdverts>();
    // The screen manager also asks for the banner and hides it when the menus load: only the
    // creations count here.
    const auto created = [&] {
        // rfind with position 0 matches only at the start of the call, so other banner calls are
        // left out.
        return std::count_if(app.banners().calls.begin(), app.banners().calls.end(),
                             [](const std::string& call) { return call.rfind("createBanner in game|", 0) == 0; });
    };
    app.deactivate();
    app.step();
    adverts->show(AdvertsTypes::IN_GAME);
    // Ten times the delay, yet nothing may be created, because the request was made in the
    // background.
    app.run(1.0);
    EXPECT_EQ(created(), 0);

    app.activate();
    app.run(0.05);
    EXPECT_EQ(created(), 0);
    // Brings the foreground time to 0.15 s, past the 0.1 s delay that 0.05 s had not reached.
    app.run(0.1);
    EXPECT_GE(created(), 1);
}

TEST_F(AppServices, TheVolumeOfTheAppDataIsTheSoundsMasterVolumeAndIsStoredInAppStorage) {
    const auto appData = get<IAppData>();
    // Both requests must yield the same object, or a volume set on one would be missed by users of
    // another.
    EXPECT_EQ(appData, get<IAppData>());
    appData->setVolume(0);
    EXPECT_EQ(get<ISoundManagerMenus>()->volume(), 0);
    // One regular file at any depth is enough; its name and content are not checked.
    bool stored = false;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(app.storageFolder())) {
        stored = stored || entry.is_regular_file();
    }
    EXPECT_TRUE(stored);
}

TEST_F(AppServices, TheResolutionMatcherReadsTheScreenAndTheSocialServicesTheirExtensions) {
    EXPECT_DOUBLE_EQ(get<IResolutionMatcher>()->scaleX(), 480.0 / 320.0);
    EXPECT_TRUE(get<IFacebookService>()->isSupported());
    EXPECT_FALSE(get<ITwitterService>()->isSupported());
}

TEST(AppServicesWithoutExtensions, DoNothing) {
    HeadlessApp::Options options;
    options.extensionsSupported = false;
    HeadlessApp app(options);
    app.step();
    auto& injector = app.app().context()->injector();
    injector.get<IAdverts>()->show(AdvertsTypes::GAME_OVER);
    // Longer than the 0.1 s banner delay, so an empty list is not just a creation still to come.
    app.run(0.5);
    EXPECT_TRUE(app.banners().calls.empty());
    EXPECT_FALSE(injector.get<IFacebookService>()->isSupported());
    EXPECT_TRUE(app.analytics().calls.empty());
}

}  // namespace
}  // namespace quintavo
