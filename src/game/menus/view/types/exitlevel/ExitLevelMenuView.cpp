/*
 * Runs the exit window from intro to outro and reports the chosen button only when the outro has
 * ended. A tap stores the button's path in _pathToSend, disarms the buttons and starts the outro,
 * whose end sends the event. inject must come before initialize, which uses the animation handler,
 * and initialize before start, which plays the prepared intro.
 */
#include "game/menus/view/types/exitlevel/ExitLevelMenuView.hpp"

#include "errors/KelvornError.hpp"
#include "game/extra/misc/animation/IAnimationHandler.hpp"
#include "game/helpers/Helpers.hpp"
#include "game/menus/model/soundmanager/ISoundManagerMenus.hpp"
#include "game/menus/view/base/MenuButtons.hpp"
#include "game/menus/view/base/ScreenOverlay.hpp"
#include "game/menus/view/base/ScreenParts.hpp"
#include "game/menus/view/types/exitlevel/ExitLevelMenuViewEvent.hpp"
#include "platform/injector/Injector.hpp"

namespace quintavo {

namespace {

constexpr const char* INTRO = "intro";
constexpr const char* OUTRO = "outro";
constexpr const char* BUTTON_CLICK = "buttonClick";

}  // namespace

ExitLevelMenuView::ExitLevelMenuView(std::string id, std::shared_ptr<IAppAssetManager> assetMng)
    : MenuViewBase(std::move(id), std::move(assetMng)) {}

ExitLevelMenuView::~ExitLevelMenuView() = default;

void ExitLevelMenuView::inject(platform::Injector& injector) {
    MenuViewBase::inject(injector);
    animationHandler = injector.get<IAnimationHandler>();
}

void ExitLevelMenuView::initialize() {
    MenuViewBase::initialize();
    _buttons = std::make_unique<MenuButtons>(*this, logger(), [this](const std::string& name) { onBtnTriggered(name); });
    for (const char* path : {BTN_NAME_EXIT, BTN_NAME_CANCEL}) _buttons->addPulse(path);
    ScreenOverlay::addUnder(*this);
    animationHandler->initialize(*this, logicChild("animations"));
    animationHandler->prepare(INTRO);
}

void ExitLevelMenuView::start() {
    MenuViewBase::start();
    animationHandler->start(INTRO, [this] { onIntroComplete(); });
    _clock->add(animationHandler);
}

void ExitLevelMenuView::onIntroComplete() {
    _buttons->startPulses(*_clock);
    // Armed only now, so that a tap can't start the outro while the intro is still running.
    _buttons->setArmed(true);
}

void ExitLevelMenuView::onBtnTriggered(const std::string& name) {
    soundManager->play({BUTTON_CLICK});
    // The tap arrives under the name getRealName gives for a path, but the full path is stored,
    // because the mediator compares the event's name with these constants.
    if (name == Helpers::getRealName(BTN_NAME_EXIT)) _pathToSend = BTN_NAME_EXIT;
    else if (name == Helpers::getRealName(BTN_NAME_CANCEL)) _pathToSend = BTN_NAME_CANCEL;
    else throw KelvornError(KelvornError::DEFAULT, "ExitLevelMenuView, onBtnTriggered() btnName '" + name + "' unmanaged!!!");
    // A second tap would otherwise restart the outro and could replace the stored path.
    _buttons->setArmed(false);
    animationHandler->start(OUTRO, [this] {
        // The path is empty if the view was disposed before the outro's end.
        if (!_pathToSend) return;
        // A copy, since a listener may dispose this view during the dispatch, and that resets
        // _pathToSend.
        const std::string path = *_pathToSend;
        dispatchEvent(ExitLevelMenuViewEvent::createEventWith(ExitLevelMenuViewEvent::CLICK_BTN, path));
    });
}

void ExitLevelMenuView::disable() {
    MenuViewBase::disable();
    if (_buttons) _buttons->setArmed(false);
}

void ExitLevelMenuView::enable() {
    MenuViewBase::enable();
    // The buttons exist only from initialize on, so an earlier call has nothing to arm.
    if (_buttons) _buttons->setArmed(true);
}

void ExitLevelMenuView::dispose() {
    // The buttons and the animation handler are released while _clock is still at hand; the base
    // class is disposed last.
    if (_buttons) _buttons->destroy(_clock.get());
    ScreenParts::release(_clock.get(), animationHandler);
    _pathToSend.reset();
    MenuViewBase::dispose();
}

}  // namespace quintavo
