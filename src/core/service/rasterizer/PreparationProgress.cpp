/*
 * Turns progress of the preparation into LoadingScreenEvent dispatches on the bus the caller
 * passes in, and keeps no state of its own.
 */
#include "core/service/rasterizer/PreparationProgress.hpp"

#include "core/events/IAppEventDispatcher.hpp"
#include "errors/KelvornError.hpp"
#include "loadingscreen/LoadingScreenEvent.hpp"

namespace quintavo {

PreparationProgress::PreparationProgress() {
    throw KelvornError(KelvornError::DONT_INSTANCIATE);
}

void PreparationProgress::showMessage(IAppEventDispatcher& bus, const std::string& message) {
    bus.dispatchEvent(LoadingScreenEvent::createEventWith(LoadingScreenEvent::SHOW_MESSAGE, message));
}

void PreparationProgress::showPercentage(IAppEventDispatcher& bus, double percentage) {
    // The text is left empty because this event carries only the number.
    bus.dispatchEvent(
        LoadingScreenEvent::createEventWith(LoadingScreenEvent::SHOW_LOADING_PERCENTAGE, "", percentage));
}

void PreparationProgress::showFailure(IAppEventDispatcher& bus) {
    // Two events go out, the text and then 0, which takes the place of the last percentage.
    showMessage(bus, PREPARATION_FAILED);
    showPercentage(bus, 0);
}

}  // namespace quintavo
