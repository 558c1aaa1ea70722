/*
 * Stores the two screen sides in portrait order, so 1920 and 1080 become 1080 by 1920, and refuses
 * instances.
 */
#include "AppSettings.hpp"

#include <algorithm>

#include "errors/KelvornError.hpp"

namespace quintavo {

AppSettings::AppSettings() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

void AppSettings::setScreenResolution(int sideA, int sideB) {
    SCREEN_WIDTH = std::min(sideA, sideB);
    SCREEN_HEIGHT = std::max(sideA, sideB);
}

}  // namespace quintavo
