/*
 * Makes a quad the size of the app's screen, gives it the shared name, and inserts it at child
 * index 0, beneath whatever the screen already holds.
 */
#include "game/menus/view/base/ScreenOverlay.hpp"

#include "AppSettings.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Quad.hpp"

namespace quintavo {

std::shared_ptr<platform::Quad> ScreenOverlay::addUnder(platform::DisplayObjectContainer& screen) {
    auto overlay = platform::Quad::create(static_cast<float>(AppSettings::SCREEN_WIDTH),
                                          static_cast<float>(AppSettings::SCREEN_HEIGHT), COLOR);
    overlay->setName(NAME);
    screen.addChildAt(overlay, 0);
    return overlay;
}

}  // namespace quintavo
