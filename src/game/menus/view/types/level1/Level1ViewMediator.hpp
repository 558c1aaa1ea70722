#pragma once

#include <memory>

#include "game/menus/view/base/MenuViewMediatorBase.hpp"

namespace quintavo {

class Level1View;
class Level1ViewEvent;

// Turns the game screen's events into navigation on the app bus (the exit window over the game,
// the game-over screen, the main menu after a forced exit) and toggles the sound.
class Level1ViewMediator final : public MenuViewMediatorBase {
public:
    Level1ViewMediator(platform::Injector& injector, std::shared_ptr<Level1View> view);

    void initialize() override;
    void destroy() override;

    void onViewEvent(const Level1ViewEvent& event);

private:
    // Disables the view at once and posts the navigation 0.1 s later on the global clock.
    void navigate(const char* eventType, const char* screen);

    std::shared_ptr<Level1View> view;
};

}  // namespace quintavo
