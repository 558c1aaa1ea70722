#pragma once

#include <string>

namespace quintavo {

class LoadingScreenViewGame;
class PreloaderScreenGame;

// Start-up constants. SCREEN_WIDTH and SCREEN_HEIGHT are set once at start-up from the screen
// resolution (portrait: the width is the shorter side); every reader runs after that.
class AppSettings final {
public:
    AppSettings();  // refuses: constants only

    static constexpr const char* APP_ID = "Quintavo";
    static constexpr int FRAME_RATE = 60;
    static constexpr int FRAME_RATE_ON_DEACTIVATED = 1;
    static constexpr int NON_SPIKE_FRAME_RATE = 24;
    static constexpr bool REDUCE_TIME_SPIKES = true;
    static constexpr bool DISABLE_CONTEXT_MENU = true;
    static constexpr int ANTI_ALIASING = 0;
    static constexpr bool MULTITOUCH_ENABLED = false;
    static constexpr bool IS_LANDSCAPE = false;
    static constexpr const char* VERSION = "v 1.0.1";
    static constexpr double DEFAULT_DELAY_IN_SECONDS = 0.1;
    static inline bool CLEANUP_DATA_ON_EACH_LAUNCH = false;
    static constexpr int ASSETS_FRAMERATE = 30;
    static constexpr bool GENERATE_MIP_MAPS = false;
    static inline int SCREEN_WIDTH = 1024;
    static inline int SCREEN_HEIGHT = 768;
    static constexpr bool IS_MOBILE = true;
    static constexpr bool IS_DEBUGGING_ON_PC = false;
    static constexpr bool MAKE_ACTIVATE_DEACTIVATE_MANAGEMENT = true;
    static constexpr bool HANDLE_LOST_CONTEXT = true;
    static constexpr bool DEBUG_MODE = false;
    // Whether the native root opens the developer console: the build's QUINTAVO_CONSOLE option, off
    // for the shipped game. Tests of a build without it may switch it on before making the app.
    static bool USE_CONSOLE;
    static constexpr bool USE_RENDERER_STATS = false;
    // The preloader the native root shows at start-up and the loading screen the show command makes.
    using PRELOADER_SCREEN_CLASS = PreloaderScreenGame;
    using LOADING_SCREEN_CLASS = LoadingScreenViewGame;

    // Sets SCREEN_WIDTH to the shorter and SCREEN_HEIGHT to the longer side, whatever the order.
    static void setScreenResolution(int sideA, int sideB);
};

}  // namespace quintavo
