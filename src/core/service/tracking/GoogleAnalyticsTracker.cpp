/*
 * Turns app events into analytics hits on one tracker, which the constructor gets from the
 * device's extension. The constructor settles whether there is analytics: it ends with both the
 * extension and the tracker set, or with neither. The event methods therefore test the tracker
 * alone and do nothing without it, which also holds after destroy().
 */
#include "core/service/tracking/GoogleAnalyticsTracker.hpp"

#include <stdexcept>

#include "AppSettings.hpp"
#include "BuildConfig.hpp"
#include "loggers/LoggerFactory.hpp"
#include "platform/extensions/IAnalyticsExtension.hpp"

namespace quintavo {

GoogleAnalyticsTracker::TrackingIds GoogleAnalyticsTracker::TrackingIds::fromBuildConfig() {
    return {buildconfig::TRACKING_ID_ANDROID, buildconfig::TRACKING_ID_IOS};
}

GoogleAnalyticsTracker::GoogleAnalyticsTracker(std::shared_ptr<platform::IAnalyticsExtension> extension, bool isIOS,
                                               const TrackingIds& ids)
    : _logger(LoggerFactory::getLoggerOfClassFromInstance(*this)) {
    // A null extension counts as unsupported, so callers may pass none.
    const bool supported = extension && extension->isSupported();
    const std::string& trackingId = isIOS ? ids.ios : ids.android;
    if (supported) {
        try {
            // The extension is kept before the tracker is made, so a failure in any later step has
            // to undo both.
            _extension = extension;
            _tracker = _extension->getTracker(trackingId);
            // A null tracker takes the same path as an exception, so it is logged and cleaned up
            // in one place.
            if (!_tracker) throw std::runtime_error("the extension made no tracker");
            _tracker->setAppName(AppSettings::APP_ID);
            _tracker->setAppVersion(AppSettings::VERSION);
            _extension->setDispatchInterval(DISPATCH_INTERVAL);
            _extension->setManualDispatch(false);
            _logger->debug("Analytics version " + _extension->version());
        } catch (const std::exception& error) {
            _logger->error("Some error occured when getting tracker", error.what());
            // Dropping a tracker that was only partly configured keeps the rule that a set tracker
            // implies a set extension, on which exitApp() relies.
            _tracker.reset();
            _extension.reset();
        }
    }
    // After a failed setup this reads "supported: true, tracker: none", which tells a failure from
    // a device without analytics.
    _logger->debug(std::string("Analytics supported: ") + (supported ? "true" : "false") +
                   ", tracker: " + (_tracker ? "made for '" + trackingId + "'" : std::string("none")));
}

void GoogleAnalyticsTracker::startApp() {
    if (_tracker) _tracker->sendView("start app");
}

void GoogleAnalyticsTracker::exitApp(double time) {
    if (!_tracker) return;
    // The closing timing is handed over before the explicit dispatch below, so that the dispatch
    // comes after the last hit of the run.
    _tracker->sendTiming("exit app", time, std::nullopt);
    _extension->setManualDispatch(true);
    _extension->dispatch();
}

void GoogleAnalyticsTracker::enterMenu(const std::string& menuID) {
    if (_tracker) _tracker->sendView(menuID);
}

void GoogleAnalyticsTracker::exitMenu(const std::string& menuID, double time) {
    if (_tracker) _tracker->sendTiming("exit menu", time, menuID);
}

void GoogleAnalyticsTracker::linkToSocial(const std::string& socialID) {
    if (_tracker) _tracker->sendSocial(socialID, "goto link");
}

void GoogleAnalyticsTracker::shareHighScore(const std::string& socialID, int64_t score) {
    if (_tracker) _tracker->sendSocial(socialID, "share score " + std::to_string(score));
}

void GoogleAnalyticsTracker::enterLevel(int32_t level) {
    if (_tracker) _tracker->sendView("start level " + std::to_string(level));
}

void GoogleAnalyticsTracker::exitLevel(int32_t level, double time, bool isGameOver) {
    // The outcome picks the text and the level becomes the label: exitLevel(3, 42.5, true) sends
    // "loose level", 42.5 and "3".
    if (_tracker) _tracker->sendTiming(isGameOver ? "loose level" : "complete level", time, std::to_string(level));
}

void GoogleAnalyticsTracker::logError(const std::string& message) {
    if (_tracker) _tracker->sendException(message, true);
}

void GoogleAnalyticsTracker::destroy() {
    _tracker.reset();
    _extension.reset();
    _logger.reset();
}

}  // namespace quintavo
