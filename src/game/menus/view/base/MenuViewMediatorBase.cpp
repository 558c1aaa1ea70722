/*
 * Fetches the services shared by screen mediators at construction and passes the view on to the
 * base mediator, which receives the pointer by move.
 */
#include "game/menus/view/base/MenuViewMediatorBase.hpp"

#include "core/model/appdata/IAppData.hpp"
#include "core/service/adverts/IAdverts.hpp"
#include "core/service/social/IFacebookService.hpp"
#include "core/service/social/ITwitterService.hpp"
#include "core/service/tracking/IAppTracker.hpp"
#include "game/menus/view/base/MenuViewBase.hpp"
#include "platform/injector/Injector.hpp"

namespace quintavo {

MenuViewMediatorBase::MenuViewMediatorBase(platform::Injector& injector, std::shared_ptr<MenuViewBase> view)
    : ViewMediatorBase(injector, std::move(view)),
      adverts(injector.get<IAdverts>()),
      facebook(injector.get<IFacebookService>()),
      twitter(injector.get<ITwitterService>()),
      tracker(injector.get<IAppTracker>()),
      appData(injector.get<IAppData>()) {}

// The service pointers are null afterwards, so a subclass must finish using them before it calls
// this. The base teardown runs last.
void MenuViewMediatorBase::destroy() {
    adverts.reset();
    facebook.reset();
    twitter.reset();
    tracker.reset();
    appData.reset();
    ViewMediatorBase::destroy();
}

}  // namespace quintavo
