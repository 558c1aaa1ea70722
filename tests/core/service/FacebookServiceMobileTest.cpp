/*
 * Drives FacebookServiceMobile through a fake social extension that records calls as text and lets
 * a test send back the notices a network would. A share made without a session waits while one is
 * opened; the opened notice asks for publish permission and then shows the waiting dialog. With a
 * session already open, a share goes straight to the dialog. Tests clear the recorded calls or log
 * lines before the step they judge, because both pile up during a test. The last test covers the
 * service without an extension, along with its Twitter counterpart and the page links.
 */
#include "core/service/social/FacebookServiceMobile.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "BuildConfig.hpp"
#include "core/service/social/Links.hpp"
#include "core/service/social/TwitterServiceMobile.hpp"
#include "errors/KelvornError.hpp"
#include "support/RecordedLogging.hpp"
#include "support/extensions/FakeSocialExtension.hpp"

namespace quintavo {
namespace {

using platform::SocialNotice;
using platform::SocialNoticeType;
using Calls = std::vector<std::string>;

// Builds the line the fake records for a share dialog: title, page address and description joined
// by bars. A score of 120 gives the description "Can you beat my score of 120 ?", with the space
// before the question mark.
std::string dialog(const std::string& description) {
    return std::string("showShareDialog Quintavo|") + buildconfig::FACEBOOK_PAGE_URL + "|" + description;
}
const std::string OPEN_SESSION = "openSession basic_info|true|true";
const std::string ASK_PUBLISH = "requestPublishPermissions publish_actions|false";

// The members are built in order, so the log is already capturing when the service starts, and the
// extension exists before the service takes it.
class FacebookServiceMobileTest : public ::testing::Test {
protected:
    // The service has called initApp by the time this body runs, since members are initialised
    // first. Clearing here lets each test compare only the calls it causes itself.
    FacebookServiceMobileTest() { extension->calls.clear(); }

    test::RecordedLogging logging;
    std::shared_ptr<test::FakeSocialExtension> extension = std::make_shared<test::FakeSocialExtension>();
    FacebookServiceMobile service{extension};
};

TEST_F(FacebookServiceMobileTest, SetsUpTheAppAtTheNetwork) {
    // A separate extension is needed because the fixture's own has had its start-up calls cleared.
    auto fresh = std::make_shared<test::FakeSocialExtension>();
    FacebookServiceMobile other(fresh);
    EXPECT_TRUE(other.isSupported());
    EXPECT_EQ(fresh->calls, Calls{std::string("initApp ") + buildconfig::FACEBOOK_APP_ID + "||v 1.0.1"});
    EXPECT_EQ(fresh->listeners.size(), 1u);
    EXPECT_TRUE(logging.has("[FacebookServiceMobile] [DEBUG] Initialising..."));
}

TEST_F(FacebookServiceMobileTest, TheFirstShareOpensASessionAndSharesOnceItIsOpen) {
    service.shareHighScore(120);
    EXPECT_EQ(extension->calls, Calls{OPEN_SESSION});
    // The notice does two things in a fixed order: it asks for publish permission, then shows the
    // dialog for the share that was waiting. Before it arrives, openSession is the only call made.
    extension->send(SocialNoticeType::SESSION_OPENED);
    EXPECT_EQ(extension->calls, (Calls{OPEN_SESSION, ASK_PUBLISH, dialog("Can you beat my score of 120 ?")}));

    // With the session open, the next share opens the dialog at once with the new score.
    extension->calls.clear();
    service.shareHighScore(0);
    EXPECT_EQ(extension->calls, Calls{dialog("Can you beat my score of 0 ?")});
}

TEST_F(FacebookServiceMobileTest, ASessionOpenedWithoutAWaitingShareOpensNoDialog) {
    extension->send(SocialNoticeType::SESSION_OPENED);
    EXPECT_EQ(extension->calls, Calls{ASK_PUBLISH});

    // The session is open here, so this share shows its dialog at once and must leave nothing
    // waiting for a later session.
    service.shareHighScore(5);
    extension->send(SocialNoticeType::SESSION_CLOSED);
    extension->calls.clear();
    extension->send(SocialNoticeType::SESSION_OPENED);  // the earlier share is done: nothing to show again
    EXPECT_EQ(extension->calls, Calls{ASK_PUBLISH});
}

TEST_F(FacebookServiceMobileTest, AfterTheSessionClosesTheNextShareOpensOneAgain) {
    service.shareHighScore(10);
    extension->send(SocialNoticeType::SESSION_OPENED);
    extension->send(SocialNoticeType::SESSION_CLOSED);
    extension->calls.clear();
    service.shareHighScore(11);
    EXPECT_EQ(extension->calls, Calls{OPEN_SESSION});
    extension->send(SocialNoticeType::SESSION_OPENED);
    EXPECT_EQ(extension->calls, (Calls{OPEN_SESSION, ASK_PUBLISH, dialog("Can you beat my score of 11 ?")}));
}

TEST_F(FacebookServiceMobileTest, AFailedSessionDropsTheShare) {
    for (SocialNoticeType failure : {SocialNoticeType::SESSION_OPEN_DISABLED, SocialNoticeType::SESSION_OPEN_ERROR}) {
        // Drops the calls of the previous failure kind, so both kinds are compared with the same
        // lists.
        extension->calls.clear();
        service.shareHighScore(30);
        extension->send(failure);
        // A session that opens after the failure asks for permission but shows no dialog, which
        // proves that the score of 30 was forgotten and not just delayed.
        extension->send(SocialNoticeType::SESSION_OPENED);
        EXPECT_EQ(extension->calls, (Calls{OPEN_SESSION, ASK_PUBLISH}));
        // Without this close the service would still count the session as open, and the share of
        // 31 would go straight to the dialog instead of opening a session.
        extension->send(SocialNoticeType::SESSION_CLOSED);
        extension->calls.clear();
        service.shareHighScore(31);  // and the next request tries to open a session again
        EXPECT_EQ(extension->calls, Calls{OPEN_SESSION});
        // Ends the attempt started for 31, so the next failure kind begins with no share waiting.
        extension->send(SocialNoticeType::SESSION_OPEN_ERROR);
    }
}

TEST_F(FacebookServiceMobileTest, NoticesAreLoggedWithoutTokensOrUserData) {
    // Makes a notice of the given type and lets the optional function fill in just the fields that
    // type uses.
    auto notice = [](SocialNoticeType type, const std::function<void(SocialNotice&)>& fill = {}) {
        SocialNotice n;
        n.type = type;
        if (fill) fill(n);
        return n;
    };
    struct Case {
        SocialNotice notice;
        Calls lines;
    };
    // Tokens, user names and request data are filled in on purpose, while the expected lines hold
    // only ids and general text. Found requests are joined with a comma and a space, permissions
    // and action ids with a comma alone. The three dialog notices share one line.
    const Case cases[] = {
        {notice(SocialNoticeType::SESSION_OPENED, [](SocialNotice& n) { n.accessToken = "SECRET-TOKEN"; }),
         {"Session Opened!"}},
        {notice(SocialNoticeType::SESSION_CLOSED), {"Session Closed!"}},
        {notice(SocialNoticeType::SESSION_OPEN_DISABLED), {"Session Open failed - application is disabled!"}},
        {notice(SocialNoticeType::SESSION_OPEN_ERROR, [](SocialNotice& n) { n.errorText = "no network"; }),
         {"Session Open error - no network"}},
        {notice(SocialNoticeType::PERMISSIONS_RECEIVED, [](SocialNotice& n) { n.items = {"basic_info", "email"}; }),
         {"Loaded permissions: basic_info,email"}},
        {notice(SocialNoticeType::APP_INVOKED,
                [](SocialNotice& n) {
                    n.targetUrl = "fb://x";
                    n.sourceApplication = "feed";
                }),
         {"App invoked: fb://x, feed"}},
        {notice(SocialNoticeType::APP_REQUESTS_FOUND, [](SocialNotice& n) { n.items = {"r1", "r2"}; }),
         {"Found app requests: r1, r2"}},
        {notice(SocialNoticeType::APP_REQUEST_DATA_LOADED,
                [](SocialNotice& n) { n.requests = {{"r1", "Alice Smith", "PRIVATE-DATA"}, {"r2", "Bob", "MORE"}}; }),
         {"Found app request data!", "R id: r1", "R id: r2"}},
        {notice(SocialNoticeType::ACTION_IDS_FOUND, [](SocialNotice& n) { n.items = {"a1", "a2"}; }),
         {"Action IDs: a1,a2"}},
        {notice(SocialNoticeType::DIALOG_COMPLETED), {"dialog_completedHandler"}},
        {notice(SocialNoticeType::DIALOG_CANCELLED), {"dialog_completedHandler"}},
        {notice(SocialNoticeType::DIALOG_ERROR), {"dialog_completedHandler"}},
    };
    for (const Case& c : cases) {
        // Start-up and earlier cases have logged too. After the clear the whole log is compared,
        // so an extra line that gave away a token would fail as surely as a missing one.
        logging.lines().clear();
        extension->send(c.notice);
        Calls expected;
        for (const std::string& line : c.lines) expected.push_back("[FacebookServiceMobile] [DEBUG] " + line);
        EXPECT_EQ(logging.lines(), expected);
    }
}

TEST_F(FacebookServiceMobileTest, TheDialogsOutcomeIsLogged) {
    service.shareHighScore(1);
    extension->send(SocialNoticeType::SESSION_OPENED);
    service.shareHighScore(2);
    // The indexing below needs both handlers, so the test stops here if either dialog was not
    // shown.
    ASSERT_EQ(extension->dialogHandlers.size(), 2u);
    // A result with data counts as completed; one without data is logged as an error with its
    // text.
    extension->dialogHandlers[0]({.data = "post 17", .errorText = ""});
    extension->dialogHandlers[1]({.data = std::nullopt, .errorText = "cancelled by user"});
    EXPECT_TRUE(logging.has("[FacebookServiceMobile] [DEBUG] Dialog completed"));
    EXPECT_TRUE(logging.has("[FacebookServiceMobile] [DEBUG] Dialog error: cancelled by user"));
}

TEST_F(FacebookServiceMobileTest, DestroyClosesTheSessionAndStopsListening) {
    service.shareHighScore(1);
    extension->send(SocialNoticeType::SESSION_OPENED);
    extension->calls.clear();
    service.destroy();
    EXPECT_EQ(extension->calls, Calls{"closeSession"});
    EXPECT_TRUE(extension->listeners.empty());
}

TEST(SocialServices, WithoutTheExtensionNothingIsSharedAndTheButtonsStayHidden) {
    test::RecordedLogging logging;
    // An extension made with false reports itself as unsupported. Its calls are not cleared in
    // this test, so the empty list checked below also covers the service's construction.
    auto extension = std::make_shared<test::FakeSocialExtension>(false);
    FacebookServiceMobile facebook(extension);
    EXPECT_FALSE(facebook.isSupported());
    facebook.shareHighScore(10);
    extension->send(SocialNoticeType::SESSION_OPENED);
    facebook.destroy();
    EXPECT_TRUE(extension->calls.empty());

    TwitterServiceMobile twitter;
    EXPECT_FALSE(twitter.isSupported());
    // Links only holds constants, and making an object of it is an error.
    EXPECT_THROW(Links(), KelvornError);
    EXPECT_STREQ(Links::FACEBOOK, buildconfig::FACEBOOK_PAGE_URL);
    EXPECT_STREQ(Links::TWITTER, buildconfig::TWITTER_PAGE_URL);
}

}  // namespace
}  // namespace quintavo
