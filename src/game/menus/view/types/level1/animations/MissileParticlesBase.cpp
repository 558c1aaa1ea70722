/*
 * Manages the particle system that the derived effects play: `attach` hides it until a start, and
 * `detach` empties the clock and releases it. Between the two, the effects colour, start and
 * silence that same system.
 */
#include "game/menus/view/types/level1/animations/MissileParticlesBase.hpp"

#include "core/model/resolutionmatcher/IResolutionMatcher.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/particles/ParticleSystem.hpp"

namespace quintavo {

MissileParticlesBase::MissileParticlesBase(std::shared_ptr<IResolutionMatcher> resolutionMatcher)
    : _resolutionMatcher(std::move(resolutionMatcher)) {}

MissileParticlesBase::~MissileParticlesBase() = default;

void MissileParticlesBase::attach(const std::shared_ptr<platform::DisplayObjectContainer>& container,
                                  std::shared_ptr<platform::ParticleSystem> particles) {
    detach();
    _particles = std::move(particles);
    if (!_particles) return;
    _particles->setVisible(false);
    _particles->setTouchable(false);
    if (container) container->addChild(_particles);
    _particles->scaleEmitter(_resolutionMatcher->scaleXY());
}

void MissileParticlesBase::detach() {
    // Purged first, so that no scheduled call is left to run once the system is gone.
    _clock.purge();
    if (_particles) _particles->removeFromParent(true);
    _particles.reset();
}

// Callers check `_particles` first, as it is dereferenced here unchecked. Each byte becomes a
// fraction of 1: 0xFF8000 gives red 1, green 128 / 255 and blue 0.
void MissileParticlesBase::colorParticles(uint32_t color) {
    const platform::ParticleColor opaque{((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0,
                                         (color & 0xFF) / 255.0, 1};
    _particles->setColors(opaque, opaque);
}

void MissileParticlesBase::silence() {
    if (!_particles) return;
    _particles->stop(true);
    _particles->setVisible(false);
}

}  // namespace quintavo
