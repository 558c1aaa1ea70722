/*
 * Sends each marble but the centre to a corner outside the field and tweens it back to where it
 * stood. The images move at once, but they return only as the caller advances the clock. The
 * returned time tells the caller when all are home.
 */
#include "game/menus/view/types/level1/animations/AnimationEnterOnWheel.hpp"

#include "AppSettings.hpp"
#include "platform/animation/AnimationClock.hpp"
#include "platform/display/Image.hpp"

namespace quintavo {

AnimationEnterOnWheel::AnimationEnterOnWheel(std::shared_ptr<IMissileViewFactory> missileViewFactory,
                                             std::shared_ptr<IInteractionManager> interactionManager)
    : _missileViewFactory(std::move(missileViewFactory)), _interactionManager(std::move(interactionManager)) {}

double AnimationEnterOnWheel::start(const MissileList& missiles, platform::AnimationClock& clock) {
    const double offset = CORNER_OFFSET * _missileViewFactory->missileRadius();
    const double top = _interactionManager->spacePositionY();
    const double width = AppSettings::SCREEN_WIDTH;
    const double height = AppSettings::SCREEN_HEIGHT;
    // Left above the field, right above it, bottom right, bottom left.
    const platform::Point corners[] = {
        {-offset, top - offset}, {width + offset, top - offset}, {width + offset, height + offset}, {-offset, height + offset}};
    // The centre, first, stays where it is.
    const size_t moved = missiles.empty() ? 0 : missiles.size() - 1;
    for (size_t i = 0; i < moved; ++i) {
        const auto image = missiles[i + 1]->view().displayObject();
        if (!image) continue;
        // The site must be read before the image is moved, as it is the tween's target.
        const platform::Point site{image->x(), image->y()};
        const platform::Point& corner = corners[i % 4];
        image->setPosition(static_cast<float>(corner.x), static_cast<float>(corner.y));
        clock.tween(image, DURATION, TRANSITIONS.front())
            ->moveTo(site.x, site.y)
            .setDelay(STAGGER * static_cast<double>(i + 1));
    }
    // The last marble starts at STAGGER * moved, so this adds one stagger of slack. With 4
    // marbles, 3 move: the last lands at 0.4099 and 0.4132 is returned.
    return DURATION + STAGGER * static_cast<double>(moved + 1);
}

}  // namespace quintavo
