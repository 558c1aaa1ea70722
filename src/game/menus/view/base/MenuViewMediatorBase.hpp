#pragma once

#include <memory>

#include "game/base/view/ViewMediatorBase.hpp"

namespace quintavo {

class IAdverts;
class IAppData;
class IAppTracker;
class IFacebookService;
class ITwitterService;
class MenuViewBase;

// The mediator of a screen, with the services that screens talk to. A screen's mediator:
//   class MainMenuViewMediator final : public MenuViewMediatorBase {
//   public:
//       MainMenuViewMediator(platform::Injector& injector, std::shared_ptr<MainMenuView> view)
//           : MenuViewMediatorBase(injector, view), view(std::move(view)) {}
//       void initialize() override;  // listen to the view, view->initialize(), push state
//       void destroy() override;     // stop listening, then MenuViewMediatorBase::destroy()
//   private:
//       std::shared_ptr<MainMenuView> view;
//   };
// It leaves its screen by disabling the view and dispatchMenuEventLater(MenuEvent::SHOW, id).
class MenuViewMediatorBase : public ViewMediatorBase {
public:
    MenuViewMediatorBase(platform::Injector& injector, std::shared_ptr<MenuViewBase> view);

    void destroy() override;

protected:
    std::shared_ptr<IAdverts> adverts;
    std::shared_ptr<IFacebookService> facebook;
    std::shared_ptr<ITwitterService> twitter;
    std::shared_ptr<IAppTracker> tracker;
    std::shared_ptr<IAppData> appData;
};

}  // namespace quintavo
