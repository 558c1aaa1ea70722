/*
 * Runs a screen from layout to disposal. initialize reads the documents, builds the children and
 * puts a delayed start on the global clock; start then opens touches and registers a tick with the
 * beacon, and that tick drives the private clock. Two flags, started and enabled, decide together
 * whether the screen ticks, so disable and enable may come before or after start. dispose undoes
 * all of it and blocks later tick registration.
 */
#include "game/menus/view/base/MenuViewBase.hpp"

#include "AppSettings.hpp"
#include "core/model/appdata/IAppData.hpp"
#include "core/model/resolutionmatcher/IResolutionMatcher.hpp"
#include "core/service/adverts/IAdverts.hpp"
#include "core/service/filesloader/IAppAssetManager.hpp"
#include "core/service/social/IFacebookService.hpp"
#include "core/service/social/ITwitterService.hpp"
#include "core/service/tracking/IAppTracker.hpp"
#include "engine/gpu/utils/beacon/BeaconGPU.hpp"
#include "engine/gpu/utils/gpu_converter/ConfigDocumentReader.hpp"
#include "engine/gpu/utils/gpu_converter/ConverterXml.hpp"
#include "game/base/model/importer/IImporterMenus.hpp"
#include "game/helpers/Helpers.hpp"
#include "game/menus/model/soundmanager/ISoundManagerMenus.hpp"
#include "game/helpers/LayoutLists.hpp"
#include "loggers/ILogger.hpp"
#include "platform/PlatformServices.hpp"
#include "platform/animation/AnimationClock.hpp"
#include "platform/injector/Injector.hpp"

namespace quintavo {

namespace {

constexpr const char* CONFIG_XML = "configXml";
constexpr const char* MENUS_LOGIC_XML = "menusLogicXml";

}  // namespace

MenuViewBase::MenuViewBase(std::string id, std::shared_ptr<IAppAssetManager> assetMng)
    : _assetMng(std::move(assetMng)),
      _id(std::move(id)),
      _clock(std::make_shared<platform::AnimationClock>()),
      _beacon(BeaconGPU::getInstance()) {
    // Touches come once the screen has started.
    setTouchable(false);
}

// The tick callback holds a bare this, so it must be unregistered even when dispose was never
// called.
MenuViewBase::~MenuViewBase() {
    unregisterTick();
    cancelStart();
}

void MenuViewBase::inject(platform::Injector& injector) {
    ViewBase::inject(injector);
    soundManager = injector.get<ISoundManagerMenus>();
    appData = injector.get<IAppData>();
    resolutionMatcher = injector.get<IResolutionMatcher>();
    importer = injector.get<IImporterMenus>();
    adverts = injector.get<IAdverts>();
    facebook = injector.get<IFacebookService>();
    twitter = injector.get<ITwitterService>();
    tracker = injector.get<IAppTracker>();
    // Held weakly, so the view does not keep the global clock alive; users lock it first.
    _globalClock = injector.get<platform::PlatformServices>()->globalClock;
}

void MenuViewBase::initialize() {
    if (_assetMng) {
        _importerConfigXml = _assetMng->getXml(CONFIG_XML);
        _logicDocument = _assetMng->getXml(MENUS_LOGIC_XML);
    }
    if (_logicDocument) {
        // This node points into _logicDocument and is valid only while that document lives.
        _logicXml = _logicDocument->document_element().find_child_by_attribute("menu", "id", _id.c_str());
    }
    constructCoreChildren();

    // A repeated initialize replaces the pending start, so two starts are never queued.
    cancelStart();
    if (const auto clock = _globalClock.lock()) {
        // The weak pointer keeps the queued call from prolonging the view's life; if the view is
        // gone, the call does nothing.
        const std::weak_ptr<MenuViewBase> self = std::static_pointer_cast<MenuViewBase>(sharedFromThis());
        _startCall = clock->delayCall(
            [self] {
                if (const auto view = self.lock()) view->start();
            },
            AppSettings::DEFAULT_DELAY_IN_SECONDS);
    }
}

void MenuViewBase::constructCoreChildren() {
    // Null nodes chain in pugixml, so a missing document, menu, children element or names
    // attribute all end in the error below.
    const auto names = _logicXml.child("children").attribute("names");
    if (!names) {
        logger().error("Error while getting childrenNames from _logicXml, _logicXml = " +
                       (_logicXml ? ConverterXml::toText(_logicXml) : std::string("null")));
        return;
    }
    // A child that fails is logged by constructChild and the loop goes on with the next name.
    for (const std::string& name : LayoutLists::split(names.as_string())) constructChild(name, this);
}

std::shared_ptr<platform::DisplayObject> MenuViewBase::constructChild(const std::string& childName,
                                                                      platform::DisplayObjectContainer* intoContainer) {
    const pugi::xml_node element =
        _importerConfigXml ? ConfigDocumentReader::findRootChild(_importerConfigXml->document_element(), childName)
                           : pugi::xml_node();
    if (!element) {
        logger().error("Unable to find child with name " + childName);
        return nullptr;
    }
    auto made = importer ? importer->construct(element, intoContainer) : nullptr;
    if (!made) logger().error("Unable to create child with xml  " + ConverterXml::toText(element));
    return made;
}

std::shared_ptr<platform::DisplayObject> MenuViewBase::child(std::string_view path) const {
    return Helpers::getChildByName(*this, path);
}

void MenuViewBase::start() {
    _startCall.reset();
    _isStarted = true;
    // A screen disabled at 0.05 s is merely marked as started at 0.1 s; an enable at 0.2 s then
    // registers the tick.
    if (!_isEnabled) return;
    setTouchable(true);
    registerTick();
}

void MenuViewBase::onTick(double passedTime) {
    // A screen closed by something its clock runs stays alive until the tick returns.
    const auto self = sharedFromThis();
    // The local copy keeps the clock alive if something it runs disposes the screen and resets
    // _clock.
    if (const auto clock = _clock) clock->advanceTime(passedTime);
}

void MenuViewBase::disable() {
    _isEnabled = false;
    ViewBase::disable();
    unregisterTick();
}

void MenuViewBase::enable() {
    _isEnabled = true;
    // Before start just the flag is recorded, and start acts on it.
    if (!_isStarted) return;
    ViewBase::enable();
    registerTick();
}

double MenuViewBase::elapsedTime() const { return _clock ? _clock->elapsedTime() : 0.0; }

void MenuViewBase::registerTick() {
    if (!_beacon || _isDisposed) return;
    _tickHandle = _beacon->registerTick([this](double seconds) { onTick(seconds); }, false, _tickHandle);
}

void MenuViewBase::unregisterTick() {
    if (_beacon && _tickHandle != 0) _beacon->unregisterTick(_tickHandle);
    // Zero stands for no registration, which makes a second call, such as the destructor's after
    // dispose, do nothing.
    _tickHandle = 0;
}

void MenuViewBase::cancelStart() {
    if (!_startCall) return;
    if (const auto clock = _globalClock.lock()) clock->remove(_startCall);
    _startCall.reset();
}

void MenuViewBase::dispose() {
    // Set first, so that an enable or start arriving later cannot register a tick again.
    _isDisposed = true;
    soundManager.reset();
    appData.reset();
    resolutionMatcher.reset();
    importer.reset();
    adverts.reset();
    facebook.reset();
    twitter.reset();
    tracker.reset();
    _assetMng.reset();
    _importerConfigXml.reset();
    // The node is cleared before the document that owns its memory is released.
    _logicXml = pugi::xml_node();
    _logicDocument.reset();
    cancelStart();
    // Must precede the reset of _beacon, which it needs to unregister the tick.
    unregisterTick();
    _beacon.reset();
    // Emptied as well as released, because onTick may still hold a copy when dispose runs inside a
    // tick.
    if (_clock) _clock->purge();
    _clock.reset();
    ViewBase::dispose();
}

}  // namespace quintavo
