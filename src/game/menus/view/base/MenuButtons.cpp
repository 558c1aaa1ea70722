/*
 * Wraps clips of a screen in button handlers and funnels their taps into one callback. Both add
 * methods go through wrap, which records the handler in _all; pulse buttons are also kept in
 * _pulses for the clock. Arming and destruction walk _all, so they reach both kinds.
 */
#include "game/menus/view/base/MenuButtons.hpp"

#include "game/extra/controller/ButtonPulseHandler.hpp"
#include "game/helpers/Helpers.hpp"
#include "loggers/ILogger.hpp"
#include "platform/animation/AnimationClock.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/MovieClip.hpp"

namespace quintavo {

MenuButtons::MenuButtons(platform::DisplayObjectContainer& screen, ILogger& logger, OnTriggered onTriggered)
    : _screen(screen), _logger(logger), _onTriggered(std::move(onTriggered)) {}

MenuButtons::~MenuButtons() = default;

// The cast gives null for a missing child and also for one that is not a MovieClip, so both are
// logged as not found.
template <class Handler>
std::shared_ptr<Handler> MenuButtons::wrap(const std::string& path) {
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(Helpers::getChildByName(_screen, path));
    if (!clip) {
        _logger.error("The button (" + path + ") not found!!!");
        return nullptr;
    }
    auto handler = std::make_shared<Handler>(std::move(clip));
    // The handler outlives no screen: the screen destroys it, which drops this listener's target.
    handler->addEventListener(platform::Event::TRIGGERED, [this, raw = handler.get()](platform::Event&) {
        // The callback is empty after destroy, and the check keeps a late tap from calling it.
        if (_onTriggered) _onTriggered(raw->name());
    });
    _all.push_back(handler);
    return handler;
}

std::shared_ptr<ButtonPulseHandler> MenuButtons::addPulse(const std::string& path) {
    auto handler = wrap<ButtonPulseHandler>(path);
    if (handler) _pulses.push_back(handler);
    return handler;
}

std::shared_ptr<ButtonHandler> MenuButtons::addPlain(const std::string& path) { return wrap<ButtonHandler>(path); }

void MenuButtons::setArmed(bool armed) {
    for (const auto& button : _all) button->setInteraction(armed);
}

void MenuButtons::startPulses(platform::AnimationClock& clock) {
    for (const auto& pulse : _pulses) {
        clock.add(pulse);
        pulse->startPulseAnim();
    }
}

void MenuButtons::destroy(platform::AnimationClock* clock) {
    // Pulses leave the clock before their handlers are destroyed. With a null clock this step does
    // nothing and the buttons are still destroyed.
    for (const auto& pulse : _pulses) {
        if (clock != nullptr) clock->remove(pulse);
    }
    for (const auto& button : _all) {
        button->removeEventListeners();
        button->destroy();
    }
    _pulses.clear();
    _all.clear();
    _onTriggered = nullptr;
}

}  // namespace quintavo
