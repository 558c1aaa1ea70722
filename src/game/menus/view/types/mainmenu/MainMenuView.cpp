/*
 * Connects the menu's buttons, clouds and intro animation to the view's clock and turns taps into
 * events. Initialising finds the parts and puts the intro in its prepared state, start plays it,
 * and its completion sets the clouds and pulses going and arms the buttons. From then on a tap
 * runs through onBtnTriggered to whoever listens for CLICK_BTN, while disable and enable switch
 * the arming. Injection must come before initialising, which uses the injected clouds and
 * animation handlers without checking them.
 */
#include "game/menus/view/types/mainmenu/MainMenuView.hpp"

#include "AppSettings.hpp"
#include "core/service/adverts/IAdverts.hpp"
#include "game/extra/controller/ButtonHandler.hpp"
#include "game/extra/misc/animation/IAnimationHandler.hpp"
#include "game/extra/misc/clouds/ICloudsMover.hpp"
#include "game/menus/model/soundmanager/ISoundManagerMenus.hpp"
#include "game/menus/view/base/MenuButtons.hpp"
#include "game/menus/view/base/ScreenParts.hpp"
#include "game/menus/view/types/mainmenu/MainMenuViewEvent.hpp"
#include "platform/animation/AnimationClock.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/injector/Injector.hpp"

namespace quintavo {

namespace {

constexpr const char* INTRO = "intro";
constexpr const char* AMBIANCE = "ambiance";
constexpr const char* BUTTON_CLICK = "buttonClick";

}  // namespace

MainMenuView::MainMenuView(std::string id, std::shared_ptr<IAppAssetManager> assetMng)
    : MenuViewBase(std::move(id), std::move(assetMng)) {}

MainMenuView::~MainMenuView() = default;

void MainMenuView::inject(platform::Injector& injector) {
    MenuViewBase::inject(injector);
    cloudsMover = injector.get<ICloudsMover>();
    animationHandler = injector.get<IAnimationHandler>();
}

void MainMenuView::initialize() {
    MenuViewBase::initialize();
    // The callback captures this, so the buttons must not outlive the view; the view owns them
    // through a unique_ptr.
    _buttons = std::make_unique<MenuButtons>(*this, logger(), [this](const std::string& name) { onBtnTriggered(name); });
    for (const char* name : {BTN_NAME_PLAY, BTN_NAME_ACHIEVEMENTS}) _buttons->addPulse(name);
    for (const char* name : {BTN_NAME_ABOUT, BTN_NAME_SOUND, BTN_NAME_FACEBOOK, BTN_NAME_TWITTER}) {
        auto button = _buttons->addPlain(name);
        // addPlain may give back null. The sound button's handler is kept because its frames
        // change later with the volume.
        if (button && button->name() == BTN_NAME_SOUND) _soundButton = button;
    }
    if (auto background = childAs<platform::DisplayObjectContainer>("background")) {
        cloudsMover->initialize(*background, logicChild("cloudsMover"), AppSettings::SCREEN_WIDTH);
    }
    // Preparing comes after initialize, which tells the handler which view and which configuration
    // to work on.
    animationHandler->initialize(*this, logicChild("animations"));
    animationHandler->prepare(INTRO);
}

void MainMenuView::start() {
    MenuViewBase::start();
    adverts->hide();
    animationHandler->start(INTRO, [this] { onIntroComplete(); });
    _clock->add(animationHandler);
    // Coming back to the menu keeps the ambiance going rather than starting it twice.
    if (!soundManager->soundIsPlaying(AMBIANCE)) soundManager->play({AMBIANCE});
}

// The clouds and the pulses join the clock only here, so neither moves during the intro.
void MainMenuView::onIntroComplete() {
    _clock->add(cloudsMover);
    _buttons->startPulses(*_clock);
    _buttons->setArmed(true);
}

void MainMenuView::onBtnTriggered(const std::string& name) {
    soundManager->play({BUTTON_CLICK});
    dispatchEvent(MainMenuViewEvent::createEventWith(MainMenuViewEvent::CLICK_BTN, name));
}

void MainMenuView::setSoundButton(bool soundOn) {
    // Without a sound button in the layout this does nothing, which also holds before initialize
    // and after dispose.
    if (_soundButton) _soundButton->setFrames(soundOn ? 1 : 3, soundOn ? 0 : 2);
}

void MainMenuView::disable() {
    MenuViewBase::disable();
    // The buttons exist only once initialize has run, hence the check here, in enable and in
    // dispose.
    if (_buttons) _buttons->setArmed(false);
}

void MainMenuView::enable() {
    MenuViewBase::enable();
    if (_buttons) _buttons->setArmed(true);
}

void MainMenuView::dispose() {
    // The buttons and the animated parts are released with the view's clock at hand, before the
    // base class disposes of its own share.
    if (_buttons) _buttons->destroy(_clock.get());
    _soundButton.reset();
    ScreenParts::release(_clock.get(), cloudsMover, animationHandler);
    MenuViewBase::dispose();
}

}  // namespace quintavo
