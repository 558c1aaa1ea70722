/*
 * Shows one of two banner placements through the device extension, in steps that end in a
 * callback. show() clears the old banner and schedules the creation of a new one; when the
 * extension reports it loaded, the notice handler displays it, unless hide() came in between. The
 * _hidden flag links these steps, and _alive keeps delayed tasks from touching a destroyed object.
 * Without a supported extension the calls do nothing.
 */
#include "core/service/adverts/AdvertsMobile.hpp"

#include "BuildConfig.hpp"
#include "core/service/adverts/AdvertsTypes.hpp"
#include "loggers/LoggerFactory.hpp"
#include "platform/extensions/IBannerExtension.hpp"

namespace quintavo {

AdvertsMobile::AdUnits AdvertsMobile::AdUnits::fromBuildConfig() {
    return {buildconfig::AD_UNIT_ANDROID_GAME, buildconfig::AD_UNIT_ANDROID_GAME_OVER, buildconfig::AD_UNIT_IOS_GAME,
            buildconfig::AD_UNIT_IOS_GAME_OVER, buildconfig::AD_TEST_DEVICE};
}

AdvertsMobile::AdvertsMobile(std::shared_ptr<platform::IBannerExtension> extension, DelayedCall delayedCall,
                             AdUnits units)
    : _extension(std::move(extension)),
      _delayedCall(std::move(delayedCall)),
      _units(std::move(units)),
      _logger(LoggerFactory::getLoggerOfClassFromInstance(*this)) {
    // Leaves _noticeListener at 0, which later means there is nothing to remove.
    if (!supported()) return;
    _extension->setLogging(false);
    _extension->setRenderLayerType(RENDER_LAYER_TYPE);
    _extension->setOperationMode(true);
    _extension->setTestDevice(_units.testDevice);
    _noticeListener =
        _extension->addNoticeListener([this](const platform::BannerNotice& notice) { onBannerNotice(notice); });
}

AdvertsMobile::~AdvertsMobile() {
    if (_extension && _noticeListener != 0) _extension->removeNoticeListener(_noticeListener);
}

bool AdvertsMobile::supported() const { return _extension && _extension->isSupported(); }

std::string AdvertsMobile::unitFor(const std::string& type) const {
    // Any platform name other than "Android" gets the iOS units.
    const bool android = _extension->platformName() == "Android";
    if (type == AdvertsTypes::IN_GAME) return android ? _units.androidInGame : _units.iosInGame;
    if (type == AdvertsTypes::GAME_OVER) return android ? _units.androidGameOver : _units.iosGameOver;
    return "";
}

void AdvertsMobile::show(const std::string& type) {
    hide();
    if (!supported()) return;
    if (type != AdvertsTypes::IN_GAME && type != AdvertsTypes::GAME_OVER) {
        _logger->error("show(): unknown banner placement '" + type + "'");
        return;
    }
    const std::string unit = unitFor(type);
    // Must follow hide(), which sets the flag; otherwise the loaded banner would be ignored.
    _hidden = false;
    _extension->removeBanner(type);
    // A weak copy lets the task see that this object is gone; the task holds a raw this pointer
    // and must check before using it.
    std::weak_ptr<bool> alive = _alive;
    _delayedCall(CREATE_DELAY_SECONDS, [this, alive, type, unit] {
        // Testing alive first matters, since _extension is itself a member. A hide() during the
        // 0.1 second wait does not cancel the creation; the loaded notice is then ignored.
        if (alive.expired() || !_extension) return;
        _extension->createBanner(type, unit, BANNER_SIZE_CODE, BANNER_POSITION_CODE, false);
    });
}

void AdvertsMobile::onBannerNotice(const platform::BannerNotice& notice) {
    _logger->debug(std::string("onBannerEvent, ") + platform::bannerNoticeTypeName(notice.type));
    if (notice.type != platform::BannerNoticeType::LOADED || _hidden) return;
    _extension->showBanner(notice.bannerId);
    _showing = true;
}

void AdvertsMobile::hide() {
    // A repeated hide() stops here. Before the first show() the flag is still false, so that call
    // does reach the extension.
    if (!supported() || _hidden) return;
    _hidden = true;
    _showing = false;
    _extension->hideAllBanners();
}

void AdvertsMobile::destroy() {
    // Needs the extension, so it comes before the reset below.
    hide();
    if (_extension && _noticeListener != 0) _extension->removeNoticeListener(_noticeListener);
    // Together with the reset pointer, this keeps the destructor from removing the listener twice.
    _noticeListener = 0;
    _extension.reset();
    _alive.reset();
}

}  // namespace quintavo
