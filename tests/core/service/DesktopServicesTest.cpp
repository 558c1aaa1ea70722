/*
 * Checks that the advert, Facebook and analytics services stay inert when built over the
 * platform's unavailable extensions. The banner service takes its delay function as an argument,
 * so the test counts scheduled calls instead of waiting. The other two are judged by what they
 * report as supported and by the captured log.
 */
#include <gtest/gtest.h>

#include "core/service/adverts/AdvertsMobile.hpp"
#include "core/service/adverts/AdvertsTypes.hpp"
#include "core/service/social/FacebookServiceMobile.hpp"
#include "core/service/tracking/GoogleAnalyticsTracker.hpp"
#include "platform/extensions/unavailable/UnavailableAnalyticsExtension.hpp"
#include "platform/extensions/unavailable/UnavailableBannerExtension.hpp"
#include "platform/extensions/unavailable/UnavailableSocialExtension.hpp"
#include "support/RecordedLogging.hpp"

namespace quintavo {
namespace {

TEST(DesktopServices, TheDesktopBuildShowsNoBannerSharesNothingAndTracksNothing) {
    test::RecordedLogging logging;
    int delayedCalls = 0;
    AdvertsMobile adverts(std::make_shared<platform::UnavailableBannerExtension>(),
                          [&](double, std::function<void()>) { ++delayedCalls; });
    adverts.show(AdvertsTypes::IN_GAME);
    EXPECT_EQ(delayedCalls, 0);
    EXPECT_FALSE(adverts.isShowingNow());

    FacebookServiceMobile facebook(std::make_shared<platform::UnavailableSocialExtension>());
    EXPECT_FALSE(facebook.isSupported());

    // The tracker still takes reports without an extension behind it; the log line below shows it
    // found no tracker.
    GoogleAnalyticsTracker tracker(std::make_shared<platform::UnavailableAnalyticsExtension>(), false);
    tracker.startApp();
    tracker.exitApp(1);
    EXPECT_TRUE(logging.has("[GoogleAnalyticsTracker] [DEBUG] Analytics supported: false, tracker: none"));
}

}  // namespace
}  // namespace quintavo
