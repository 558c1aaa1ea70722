/*
 * Runs an endless emission whose emitter is moved to the followed object before each clock step,
 * until `stop` or `destroy` lets go of both.
 */
#include "game/menus/view/types/level1/animations/MissileTailAnimation.hpp"

#include "platform/particles/ParticleSystem.hpp"

namespace quintavo {

void MissileTailAnimation::startWith(std::shared_ptr<platform::DisplayObject> target, uint32_t color) {
    if (!_particles) return;
    colorParticles(color);
    _clock.add(_particles);
    _particles->start(platform::ParticleSystem::WITHOUT_END);
    _particles->setVisible(true);
    // Set before the first step, which already reads the position from it.
    _follower = std::move(target);
    advanceTime(FIRST_STEP);
}

void MissileTailAnimation::advanceTime(double time) {
    if (_follower && _particles) _particles->setEmitterPosition(_follower->x(), _follower->y());
    _clock.advanceTime(time);
}

void MissileTailAnimation::stop() {
    if (_particles) _clock.remove(_particles);
    silence();
    _follower.reset();
}

void MissileTailAnimation::destroy() {
    _follower.reset();
    detach();
}

}  // namespace quintavo
