/*
 * Plays one burst at a time on the private clock, which advances both the particles and the call
 * that ends them.
 */
#include "game/menus/view/types/level1/animations/MissileDyingAnimation.hpp"

#include "platform/particles/ParticleSystem.hpp"

namespace quintavo {

void MissileDyingAnimation::startWith(std::shared_ptr<platform::DisplayObject> target, uint32_t color,
                                      double emissionTime) {
    // Drops an earlier burst's pending stop, which would otherwise cut this one short.
    stop();
    if (!_particles || !target) return;
    colorParticles(color);
    _clock.add(_particles);
    _particles->setEmitterPosition(target->x(), target->y());
    _particles->start(emissionTime);
    _particles->setVisible(true);
    _clock.delayCall([this] { stop(); }, 2 * emissionTime);
    advanceTime(FIRST_STEP);
}

// Purging the clock also cancels the scheduled stop.
void MissileDyingAnimation::stop() {
    _clock.purge();
    silence();
}

}  // namespace quintavo
