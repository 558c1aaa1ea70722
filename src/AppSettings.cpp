/*
 * Takes the console switch from the build and sorts the screen sides for portrait: 1920 by 1080
 * gives width 1080, height 1920.
 */
#include "AppSettings.hpp"

#include <algorithm>

#include "BuildConfig.hpp"
#include "errors/KelvornError.hpp"

namespace quintavo {

bool AppSettings::USE_CONSOLE = buildconfig::USE_CONSOLE;

AppSettings::AppSettings() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

void AppSettings::setScreenResolution(int sideA, int sideB) {
    SCREEN_WIDTH = std::min(sideA, sideB);
    SCREEN_HEIGHT = std::max(sideA, sideB);
}

}  // namespace quintavo
