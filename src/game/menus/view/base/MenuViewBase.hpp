#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "game/base/view/ViewBase.hpp"
#include "platform/events/ListenerId.hpp"

namespace quintavo {

class IAdverts;
class IAppAssetManager;
class IAppData;
class IAppTracker;
class IBeacon;
class IFacebookService;
class IImporterMenus;
class IResolutionMatcher;
class ISoundManagerMenus;
class ITwitterService;
namespace platform {
class AnimationClock;
class DelayedCall;
}  // namespace platform

// The view of a screen. It builds its children by name from its `menu` element of the layout file
// and from the menus module's configuration document, starts 0.1 s after initialize on the global
// clock, and from then on advances its private clock `_clock` on the frame clock (capped time)
// while it is enabled. Subclasses put their animations, buttons, clouds and delayed calls on
// `_clock`, so a disabled screen stands still.
//
// A subclass: a public constructor (id, asset manager) passing both on; inject (call the base
// first) to take per-screen services such as IAnimationHandler and ICloudsMover; initialize (call
// the base first, then look its parts up with child()); start (call the base first, then start the
// intro); disable/enable (call the base, then disarm/arm the buttons); dispose (destroy its own
// parts and take them off `_clock` first, then call the base).
class MenuViewBase : public ViewBase {
public:
    MenuViewBase(std::string id, std::shared_ptr<IAppAssetManager> assetMng);
    ~MenuViewBase() override;

    // Takes the eight services below and the global clock.
    void inject(platform::Injector& injector) override;

    // Reads the two documents, builds the children and schedules start after 0.1 s.
    virtual void initialize();

    // Untouchable and not ticking / touchable and ticking once started.
    void disable() override;
    void enable() override;

    const std::string& ID() const { return _id; }
    // The seconds by which `_clock` has been advanced; 0 once disposed.
    double elapsedTime() const;
    bool isStarted() const { return _isStarted; }
    bool isEnabled() const { return _isEnabled; }

    // Drops the services and the documents, cancels a start still pending, stops ticking, empties
    // `_clock`, then ViewBase::dispose.
    void dispose() override;

protected:
    // Runs once, 0.1 s after initialize: the screen is started and, if enabled, takes touches and
    // ticks.
    virtual void start();
    // Advances `_clock` by the frame clock's (capped) seconds.
    virtual void onTick(double passedTime);

    // Builds every child that the `children` element's `names` lists, bottom-most first.
    void constructCoreChildren();
    // The display object of the configuration document's root `child` of that name, added on top of
    // `intoContainer` when one is given; null, logged at ERROR, when there is none or it cannot be
    // built.
    std::shared_ptr<platform::DisplayObject> constructChild(const std::string& childName,
                                                            platform::DisplayObjectContainer* intoContainer = nullptr);

    // A part of the screen by name or dotted path (Helpers::getChildByName), or null.
    std::shared_ptr<platform::DisplayObject> child(std::string_view path) const;
    template <class T>
    std::shared_ptr<T> childAs(std::string_view path) const {
        return std::dynamic_pointer_cast<T>(child(path));
    }
    // The first element of that name under the screen's `menu` element (a null node without one).
    pugi::xml_node logicChild(const char* name) const { return _logicXml.child(name); }

    std::shared_ptr<ISoundManagerMenus> soundManager;
    std::shared_ptr<IAppData> appData;
    std::shared_ptr<IResolutionMatcher> resolutionMatcher;
    std::shared_ptr<IImporterMenus> importer;
    std::shared_ptr<IAdverts> adverts;
    std::shared_ptr<IFacebookService> facebook;
    std::shared_ptr<ITwitterService> twitter;
    std::shared_ptr<IAppTracker> tracker;

    std::shared_ptr<IAppAssetManager> _assetMng;
    std::string _id;
    std::shared_ptr<const pugi::xml_document> _importerConfigXml;
    std::shared_ptr<const pugi::xml_document> _logicDocument;  // keeps _logicXml alive
    pugi::xml_node _logicXml;
    std::shared_ptr<platform::AnimationClock> _clock;
    std::shared_ptr<IBeacon> _beacon;

private:
    void registerTick();
    void unregisterTick();
    void cancelStart();

    std::weak_ptr<platform::AnimationClock> _globalClock;
    std::shared_ptr<platform::DelayedCall> _startCall;
    platform::ListenerId _tickHandle = 0;
    bool _isStarted = false;
    bool _isEnabled = true;
    bool _isDisposed = false;
};

}  // namespace quintavo
