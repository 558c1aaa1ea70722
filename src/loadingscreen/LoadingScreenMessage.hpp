/*
 * Supplies the fixed texts for the loading steps, ready to be passed on as the loading screen's
 * message.
 */
#pragma once

namespace quintavo {

// The messages the loading screen shows.
class LoadingScreenMessage final {
public:
    LoadingScreenMessage();  // refuses: constants only

    static constexpr const char* LOADING_INIT_ASSETS = "Loading marbles in the canon";
    static constexpr const char* PREPARING_INIT_ASSETS = "Greasing the pinwheel";
    static constexpr const char* SAVING_INIT_ASSETS = "Adding extra layer of shine";
    static constexpr const char* LOADING_MENUS = "Calibrating the power-ups";
    // Same text as LOADING_MENUS, so the two steps look alike on the screen and cannot be told
    // apart by their text.
    static constexpr const char* LOADING_LEVEL = "Calibrating the power-ups";
    static constexpr const char* RESTORING_TEXTURES = "Recalibrating the pinwheel";
};

}  // namespace quintavo
