/*
 * Shares a score through the social extension, driven by the notices the extension sends back.
 * shareHighScore keeps the score and either shares at once or asks for a session; in the second
 * case the SESSION_OPENED notice reaches onNotice, which runs share. _sessionOpen and
 * _sharePending carry the state between request and notice. Where the extension is null or
 * unsupported, a share request returns without effect.
 */
#include "core/service/social/FacebookServiceMobile.hpp"

#include "AppSettings.hpp"
#include "BuildConfig.hpp"
#include "core/service/social/Links.hpp"
#include "loggers/LoggerFactory.hpp"
#include "platform/extensions/ISocialExtension.hpp"

namespace quintavo {

namespace {

// The separator goes before each item but the first: "a" and "b" with "," give "a,b", and an empty
// list gives an empty text.
std::string join(const std::vector<std::string>& items, const std::string& separator) {
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) text += (i ? separator : "") + items[i];
    return text;
}

}  // namespace

FacebookServiceMobile::FacebookServiceMobile(std::shared_ptr<platform::ISocialExtension> extension)
    : _extension(std::move(extension)), _logger(LoggerFactory::getLoggerOfClassFromInstance(*this)) {
    _logger->debug(std::string("Social network supported: ") + (isSupported() ? "true" : "false"));
    if (!isSupported()) return;
    // An exception from the extension is logged and goes no further, so the service is still
    // constructed.
    try {
        _logger->debug("Social network extension version " + _extension->version());
        // Registered before initApp, so that notices raised by the initialisation already reach
        // onNotice.
        _noticeListener =
            _extension->addNoticeListener([this](const platform::SocialNotice& notice) { onNotice(notice); });
        _extension->initApp(buildconfig::FACEBOOK_APP_ID, "", AppSettings::VERSION);
        _logger->debug("Initialising...");
    } catch (const std::exception& error) {
        _logger->error(std::string("ERROR!") + error.what());
    }
}

FacebookServiceMobile::~FacebookServiceMobile() { close(); }

// The null test comes first and also covers the time after destroy, when the extension has been
// dropped.
bool FacebookServiceMobile::isSupported() const { return _extension && _extension->isSupported(); }

void FacebookServiceMobile::shareHighScore(uint32_t score) {
    if (!isSupported()) return;
    // Only the latest score is kept: requests for 100 and then 250 before the session opens lead
    // to one share, of 250.
    _score = score;
    // Set before openSession, so that a notice arriving during that call already finds the waiting
    // share.
    _sharePending = true;
    if (!_sessionOpen) _extension->openSession({READ_PERMISSION}, true, true);
    else share();
}

void FacebookServiceMobile::share() {
    // Cleared first, so that a session opened again later does not repeat this share.
    _sharePending = false;
    platform::ShareDialogContent content;
    content.title = AppSettings::APP_ID;
    content.link = Links::FACEBOOK;
    content.description = "Can you beat my score of " + std::to_string(_score) + " ?";
    std::shared_ptr<ILogger> logger = _logger;  // the result may come after this service is gone
    _extension->showShareDialog(content, [logger](const platform::ShareDialogResult& result) {
        // The outcome is only logged; a failed dialog is not tried again.
        if (result.data) logger->debug("Dialog completed");
        else logger->debug("Dialog error: " + result.errorText);
    });
}

void FacebookServiceMobile::onNotice(const platform::SocialNotice& notice) {
    using Type = platform::SocialNoticeType;
    switch (notice.type) {
        case Type::SESSION_OPENED:
            _logger->debug("Session Opened!");
            _sessionOpen = true;
            // Asked for each time a session opens. The waiting share below does not wait for the
            // answer.
            _extension->requestPublishPermissions({PUBLISH_PERMISSION}, false);
            if (_sharePending) share();
            break;
        case Type::SESSION_CLOSED:
            _logger->debug("Session Closed!");
            // The next shareHighScore will ask for a new session.
            _sessionOpen = false;
            break;
        case Type::SESSION_OPEN_DISABLED:
            _logger->debug("Session Open failed - application is disabled!");
            // The waiting share is dropped, so a session that opens later does not bring up an old
            // score; the player has to ask again.
            _sharePending = false;
            break;
        case Type::SESSION_OPEN_ERROR:
            _logger->debug("Session Open error - " + notice.errorText);
            _sharePending = false;
            break;
        case Type::PERMISSIONS_RECEIVED:
            _logger->debug("Loaded permissions: " + join(notice.items, ","));
            break;
        case Type::APP_INVOKED:
            _logger->debug("App invoked: " + notice.targetUrl + ", " + notice.sourceApplication);
            break;
        case Type::APP_REQUESTS_FOUND:
            _logger->debug("Found app requests: " + join(notice.items, ", "));
            break;
        case Type::APP_REQUEST_DATA_LOADED:
            _logger->debug("Found app request data!");
            for (const platform::SocialAppRequest& request : notice.requests) _logger->debug("R id: " + request.id);
            break;
        case Type::ACTION_IDS_FOUND:
            _logger->debug("Action IDs: " + join(notice.items, ","));
            break;
        // These three outcomes are logged alike; the result of a share arrives through the
        // callback given to showShareDialog.
        case Type::DIALOG_COMPLETED:
        case Type::DIALOG_CANCELLED:
        case Type::DIALOG_ERROR:
            _logger->debug("dialog_completedHandler");
            break;
    }
}

void FacebookServiceMobile::close() {
    // Both destroy and the destructor come here. After destroy the extension is null, so the
    // second pass returns before it touches anything.
    if (!isSupported()) return;
    if (_sessionOpen) _extension->closeSession();
    _sessionOpen = false;
    // The listener holds a bare this and must be removed before the service goes. An id of 0 means
    // none was registered, as when the constructor failed before that step.
    if (_noticeListener != 0) _extension->removeNoticeListener(_noticeListener);
    _noticeListener = 0;
}

void FacebookServiceMobile::destroy() {
    // Comes first because it needs the extension, and because a notice raised while the session
    // closes still uses the logger.
    close();
    _extension.reset();
    _logger.reset();
}

}  // namespace quintavo
