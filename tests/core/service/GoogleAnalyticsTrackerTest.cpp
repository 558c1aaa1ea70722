/*
 * Checks which calls GoogleAnalyticsTracker makes on a fake analytics extension that writes each
 * one down as text. Construction picks the identifier for the platform, makes a tracker and sets
 * it up; after that each report becomes one hit on that tracker. Tests clear the recorded calls
 * after construction so that only the reports are compared. When no tracker could be made, reports
 * must do nothing at all.
 */
#include "core/service/tracking/GoogleAnalyticsTracker.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "support/RecordedLogging.hpp"
#include "support/extensions/FakeAnalyticsExtension.hpp"

namespace quintavo {
namespace {

using Calls = std::vector<std::string>;
// The two identifiers differ, so choosing the wrong platform's shows up in the recorded calls.
const GoogleAnalyticsTracker::TrackingIds IDS{"UA-android", "UA-ios"};

class GoogleAnalyticsTrackerTest : public ::testing::Test {
protected:
    test::RecordedLogging logging;
    std::shared_ptr<test::FakeAnalyticsExtension> extension = std::make_shared<test::FakeAnalyticsExtension>();
};

TEST_F(GoogleAnalyticsTrackerTest, MakesATrackerForThePlatformsIdentifier) {
    struct Case {
        bool isIOS;
        const char* id;
    };
    for (const Case c : {Case{false, "UA-android"}, Case{true, "UA-ios"}}) {
        SCOPED_TRACE(c.id);
        // The extension is shared by both cases, so the first tracker's set-up calls are dropped
        // before the second is built.
        extension->calls.clear();
        GoogleAnalyticsTracker tracker(extension, c.isIOS, IDS);
        const std::string prefix = std::string("[") + c.id + "] ";
        EXPECT_EQ(extension->calls, (Calls{std::string("getTracker ") + c.id, prefix + "appName Quintavo",
                                           prefix + "appVersion v 1.0.1", "dispatchInterval 1", "manualDispatch off"}));
        EXPECT_TRUE(logging.has("[GoogleAnalyticsTracker] [DEBUG] Analytics version 4.2"));
    }
}

TEST_F(GoogleAnalyticsTrackerTest, EachReportSendsItsHit) {
    struct Case {
        std::function<void(IAppTracker&)> report;
        Calls hits;
    };
    const std::string T = "[UA-android] ";  // a hit handed to the tracker; other lines are extension calls
    // The exit from the app is the one report followed by extension calls: its timing is recorded
    // first, then manual dispatch is switched on and a dispatch made, so the hit is in place
    // before the dispatch. For a level the flag picks the label: false gives "complete level" and
    // true gives "loose level", with the time as the value and the level number last.
    const Case cases[] = {
        {[](IAppTracker& t) { t.startApp(); }, {T + "view start app"}},
        {[](IAppTracker& t) { t.exitApp(12.5); }, {T + "timing exit app|12.5|<none>", "manualDispatch on", "dispatch"}},
        {[](IAppTracker& t) { t.enterMenu("main_menu"); }, {T + "view main_menu"}},
        {[](IAppTracker& t) { t.exitMenu("about_menu", 3.25); }, {T + "timing exit menu|3.25|about_menu"}},
        {[](IAppTracker& t) { t.linkToSocial("twitter"); }, {T + "social twitter|goto link"}},
        {[](IAppTracker& t) { t.shareHighScore("facebook", 1520); }, {T + "social facebook|share score 1520"}},
        {[](IAppTracker& t) { t.enterLevel(3); }, {T + "view start level 3"}},
        {[](IAppTracker& t) { t.exitLevel(3, 41.5, false); }, {T + "timing complete level|41.5|3"}},
        {[](IAppTracker& t) { t.exitLevel(7, 9, true); }, {T + "timing loose level|9|7"}},
        {[](IAppTracker& t) { t.logError("onUncaughtError : boom"); }, {T + "exception onUncaughtError : boom|fatal"}},
    };
    GoogleAnalyticsTracker tracker(extension, false, IDS);
    for (const Case& c : cases) {
        extension->calls.clear();
        c.report(tracker);
        EXPECT_EQ(extension->calls, c.hits);
    }
}

TEST_F(GoogleAnalyticsTrackerTest, WithoutATrackerEveryReportDoesNothing) {
    struct Case {
        const char* name;
        bool supported;
        bool failToMakeTracker;
    };
    // The order of the cases matters, because the log is not cleared between them. The unsupported
    // case runs first and must leave no error; run second, it would find the line left by the
    // refused tracker.
    for (const Case c : {Case{"unsupported", false, false}, Case{"tracker refused", true, true}}) {
        SCOPED_TRACE(c.name);
        extension = std::make_shared<test::FakeAnalyticsExtension>(c.supported);
        extension->failToMakeTracker = c.failToMakeTracker;
        GoogleAnalyticsTracker tracker(extension, false, IDS);
        // A refused tracker has already caused calls during construction, so these are dropped
        // before the reports are made.
        extension->calls.clear();
        tracker.startApp();
        tracker.exitApp(1);
        tracker.exitLevel(1, 1, true);
        tracker.logError("x");
        EXPECT_TRUE(extension->calls.empty());
        EXPECT_EQ(logging.hasPrefix("[GoogleAnalyticsTracker] [ERROR] Some error occured when getting tracker"),
                  c.failToMakeTracker);
    }
}

}  // namespace
}  // namespace quintavo
