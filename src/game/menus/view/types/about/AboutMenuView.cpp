/*
 * Runs a screen that goes from intro to tap to outro to event. The intro's completion callback
 * starts listening for touches; a finished tap stops the listening and plays the outro, whose
 * callback dispatches the click event. _touchListener carries the state: 0 means not listening, so
 * listenToTaps can be repeated without adding or removing a listener twice.
 */
#include "game/menus/view/types/about/AboutMenuView.hpp"

#include "game/extra/misc/animation/IAnimationHandler.hpp"
#include "game/menus/view/base/ScreenOverlay.hpp"
#include "game/menus/view/base/ScreenParts.hpp"
#include "game/menus/view/types/about/AboutMenuViewEvent.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/injector/Injector.hpp"

namespace quintavo {

namespace {

constexpr const char* INTRO = "intro";
constexpr const char* OUTRO = "outro";

}  // namespace

AboutMenuView::AboutMenuView(std::string id, std::shared_ptr<IAppAssetManager> assetMng)
    : MenuViewBase(std::move(id), std::move(assetMng)) {}

AboutMenuView::~AboutMenuView() = default;

void AboutMenuView::inject(platform::Injector& injector) {
    MenuViewBase::inject(injector);
    animationHandler = injector.get<IAnimationHandler>();
}

void AboutMenuView::initialize() {
    MenuViewBase::initialize();
    // Added before the handler is initialised, because the animations address the overlay by its
    // name.
    ScreenOverlay::addUnder(*this);
    animationHandler->initialize(*this, logicChild("animations"));
    animationHandler->prepare(INTRO);
}

void AboutMenuView::start() {
    MenuViewBase::start();
    animationHandler->start(INTRO, [this] { listenToTaps(true); });
    _clock->add(animationHandler);
}

void AboutMenuView::listenToTaps(bool listen) {
    if (listen && _touchListener == 0) {
        _touchListener = addEventListener(platform::TouchEvent::TOUCH, [this](platform::Event& event) {
            onTouch(static_cast<const platform::TouchEvent&>(event));
        });
    } else if (!listen && _touchListener != 0) {
        removeEventListener(_touchListener);
        _touchListener = 0;
    }
}

void AboutMenuView::onTouch(const platform::TouchEvent& event) {
    if (event.getTouch(*this, platform::PointerPhase::Ended) == nullptr) return;
    // Stops listening before the outro starts, so further taps while it plays do not start it
    // again.
    listenToTaps(false);
    animationHandler->start(OUTRO, [this] {
        dispatchEvent(AboutMenuViewEvent::createEventWith(AboutMenuViewEvent::CLICK, BG));
    });
}

void AboutMenuView::disable() {
    MenuViewBase::disable();
    listenToTaps(false);
}

void AboutMenuView::enable() {
    MenuViewBase::enable();
    listenToTaps(true);
}

void AboutMenuView::dispose() {
    listenToTaps(false);
    // Needs the inherited _clock, so it runs before the base's dispose.
    ScreenParts::release(_clock.get(), animationHandler);
    MenuViewBase::dispose();
}

}  // namespace quintavo
