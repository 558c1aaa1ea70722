#pragma once

#include "game/menus/view/base/ViewEventMediator.hpp"
#include "game/menus/view/types/mainmenu/MainMenuView.hpp"
#include "game/menus/view/types/mainmenu/MainMenuViewEvent.hpp"

namespace quintavo {

// Leads from the main menu's buttons: play, achievements and about navigate 0.1 s after the tap;
// the sound button toggles the stored volume; the social buttons open the game's pages.
class MainMenuViewMediator final : public ViewEventMediator<MainMenuView, MainMenuViewEvent> {
public:
    MainMenuViewMediator(platform::Injector& injector, std::shared_ptr<MainMenuView> view);

    // Listens to the view, initialises it and shows the sound button by the stored volume.
    void initialize() override;

protected:
    void onViewEvent(const MainMenuViewEvent& event) override;

private:
    void navigate(const std::string& type, const std::string& screen);
    void toggleSound();
};

}  // namespace quintavo
