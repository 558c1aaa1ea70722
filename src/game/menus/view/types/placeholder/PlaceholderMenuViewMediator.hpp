#pragma once

#include <memory>

#include "game/menus/view/base/MenuViewMediatorBase.hpp"

namespace quintavo {

class PlaceholderMenuView;

// PLACEHOLDER: the mediator of PlaceholderMenuView; it posts the navigation its view asks for, 0.1 s
// later on the global clock, after disabling the view, as every screen's mediator does.
class PlaceholderMenuViewMediator final : public MenuViewMediatorBase {
public:
    PlaceholderMenuViewMediator(platform::Injector& injector, std::shared_ptr<PlaceholderMenuView> view);

    void initialize() override;
    void destroy() override;

private:
    std::shared_ptr<PlaceholderMenuView> view;
};

}  // namespace quintavo
