#pragma once

#include <memory>
#include <string>

#include "AppConsts.hpp"
#include "AppSettings.hpp"
#include "game/menus/view/base/MenuViewBase.hpp"
#include "game/menus/view/types/level1/Level1View.hpp"
#include "game/menus/view/types/level1/cannon/ICannonManager.hpp"
#include "game/menus/view/types/level1/circle/ICompoundCenter.hpp"
#include "game/menus/view/types/level1/interaction/IInteractionManager.hpp"
#include "game/menus/view/types/level1/missile/IMissileViewFactory.hpp"
#include "game/menus/view/types/level1/round/Round.hpp"
#include "game/menus/view/types/level1/tutorial/TutorialLevel.hpp"
#include "platform/display/Quad.hpp"
#include "platform/injector/Context.hpp"
#include "platform/injector/Injector.hpp"
#include "support/HeadlessApp.hpp"
#include "support/Screens.hpp"
#include "support/play/PlayTable.hpp"

namespace quintavo::test {

// The real app's game screen as the bot's table: what it shows is read from the screen manager,
// the current game screen and the play's parts in the app's own context; the bot's finger is the
// driver's pointer, handed to the app at the next step.
class GameScreenPlayer final : public PlayTable {
public:
    explicit GameScreenPlayer(Screens& screens) : _screens(screens), _app(screens.app) {}

    std::shared_ptr<MenuViewBase> currentView() const { return _screens.currentView(); }
    std::string current() const { return _screens.current(); }
    std::string stacked() const { return _screens.stacked(); }
    // The game screen while it is the current screen or lies under the exit window.
    std::shared_ptr<Level1View> game() const {
        if (auto view = std::dynamic_pointer_cast<Level1View>(_screens.currentView())) return view;
        return std::dynamic_pointer_cast<Level1View>(_screens.stackedView());
    }
    std::shared_ptr<Round> round() const {
        const auto view = game();
        return view ? std::dynamic_pointer_cast<Round>(view->currentRound()) : nullptr;
    }
    template <class I>
    std::shared_ptr<I> part() const {
        return _app.app().context()->injector().get<I>();
    }

    // Taps the middle of a part of the current screen; false when there is no such part.
    bool tapOn(const std::string& path) { return static_cast<bool>(_screens.tapOn(path)); }

    bool readyToFire() const override {
        const auto view = game();
        const auto wave = round();
        return view && view == currentView() && view->isEnabled() && view->isStarted() && wave && wave->ticking() &&
               wave->updatesPhysics() && !wave->currentMovingMissile() && !wave->isLost() && !wave->isCleared() &&
               part<ICannonManager>()->canShoot() && queue().missileToShot();
    }

    // A hint that dims the screen waits for a tap on its area: the bot taps its middle once the
    // hint has shown.
    bool answerHint() override {
        const auto tutorial = std::dynamic_pointer_cast<TutorialLevel>(part<ITutorialLevel>());
        const auto view = game();
        if (!tutorial || !view || view != currentView() || !view->isEnabled()) return false;
        const std::string step = tutorial->currentStepId();
        if (step.empty() || !tutorial->step(step).hasOverlay() || !tutorial->stopQuad()->parent()) {
            _hintShownFor = 0;
            return false;
        }
        if ((_hintShownFor += 1) < HINT_READ_FRAMES) return false;
        const auto& area = *tutorial->step(step).interactive();
        const auto bounds = area.getBounds(nullptr);
        const platform::Point middle{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
        touch(platform::PointerPhase::Began, middle);
        touch(platform::PointerPhase::Ended, middle);
        _hintShownFor = -HINT_READ_FRAMES * 4;  // the hide takes its time
        return true;
    }
    const ICannonManager& cannon() const override { return *part<ICannonManager>(); }
    const InteractionManager& queue() const override {
        return dynamic_cast<const InteractionManager&>(*part<IInteractionManager>());
    }
    const MissileList& clusterMarbles() const override { return round()->compoundCenter()->missiles(); }
    platform::Point center() const override { return round()->centerPt(); }
    double width() const override { return AppSettings::SCREEN_WIDTH; }
    double height() const override { return AppSettings::SCREEN_HEIGHT; }
    void touch(platform::PointerPhase phase, platform::Point at) override {
        _app.pointer(phase, static_cast<float>(at.x), static_cast<float>(at.y));
    }

private:
    static constexpr int HINT_READ_FRAMES = 15;

    Screens& _screens;
    HeadlessApp& _app;
    int _hintShownFor = 0;
};

}  // namespace quintavo::test
