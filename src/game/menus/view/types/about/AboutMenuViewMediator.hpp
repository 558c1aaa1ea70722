#pragma once

#include "game/menus/view/base/ViewEventMediator.hpp"
#include "game/menus/view/types/about/AboutMenuView.hpp"
#include "game/menus/view/types/about/AboutMenuViewEvent.hpp"

namespace quintavo {

// Closes the about screen once its outro has played: the main menu under it comes back.
class AboutMenuViewMediator final : public ViewEventMediator<AboutMenuView, AboutMenuViewEvent> {
public:
    AboutMenuViewMediator(platform::Injector& injector, std::shared_ptr<AboutMenuView> view);

protected:
    void onViewEvent(const AboutMenuViewEvent& event) override;
};

}  // namespace quintavo
