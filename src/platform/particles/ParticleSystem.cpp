/*
 * Simulates a fixed pool of particles and turns the live ones into quads. The first _numParticles
 * entries of the pool are live and the rest are free slots. Each advanceTime() ages the live
 * particles, emits those that have become due and rebuilds the batch; render() and localBounds()
 * use just that batch, so a change to the emitter shows after the next advance. Emission is timed
 * by two counters, one for the seconds of emission left and one for the time not yet turned into
 * particles.
 */
#include "platform/particles/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/display/Image.hpp"
#include "platform/display/QuadBatch.hpp"
#include "platform/display/Texture.hpp"

namespace quintavo::platform {
namespace {

constexpr double DEGREES = std::numbers::pi / 180;
// Nothing is drawn smaller; a size that varies below 0 would mirror the particle.
constexpr double MIN_SIZE = 0.1;

// Clamped because a variance can carry a channel outside 0 to 1. A value of 0.5 gives 127.5, which
// rounds to 128.
uint32_t channel(double value) { return static_cast<uint32_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255)); }

}  // namespace

std::shared_ptr<ParticleSystem> ParticleSystem::create(const ParticleConfig& config, std::shared_ptr<Texture> texture,
                                                       Random random) {
    // Checked before construction, since the constructor asks the texture for its size.
    if (!texture) throw std::invalid_argument("A particle system needs a texture");
    if (!random) throw std::invalid_argument("A particle system needs a random source");
    return std::shared_ptr<ParticleSystem>(new ParticleSystem(config, std::move(texture), std::move(random)));
}

ParticleSystem::ParticleSystem(const ParticleConfig& config, std::shared_ptr<Texture> texture, Random random)
    : _config(config),
      _random(std::move(random)),
      _texture(std::move(texture)),
      _image(Image::create(_texture)),
      _batch(QuadBatch::create()),
      _particles(std::min(config.maxParticles, ParticleConfig::MAX_PARTICLES_CAP)),
      _emitterX(static_cast<float>(config.sourceX)),
      _emitterY(static_cast<float>(config.sourceY)) {
    // Keeps the division below finite for a config that did not come through the reader.
    _config.lifeSpan = std::max(_config.lifeSpan, 1e-3);
    // The rate that fills the pool in one average life: 100 particles living 2 s are emitted at 50
    // per second.
    _emissionRate = static_cast<double>(_particles.size()) / _config.lifeSpan;
    _image->setPivotX(_texture->width() / 2);
    _image->setPivotY(_texture->height() / 2);
    _image->setBlendMode(_config.isAdditive() ? BlendMode::Add : BlendMode::Normal);
}

void ParticleSystem::start() { start(_config.duration < 0 ? WITHOUT_END : _config.duration); }

void ParticleSystem::start(double duration) {
    // Zero, negative and NaN durations are ignored and leave a running emission as it is. A valid
    // one replaces the time left and does not add to it.
    if (!(duration > 0)) return;
    _emissionTime = duration;
}

void ParticleSystem::stop(bool clearParticles) {
    _emissionTime = 0;
    // Drops the wait carried over from the last advance, so a restart emits on its first advance.
    _frameTime = 0;
    if (clearParticles) clear();
}

void ParticleSystem::clear() {
    _numParticles = 0;
    _batch->reset();
}

// Calls multiply up: a factor of 2 applied twice gives 4. Live particles keep the size and rate of
// change they were given at emission.
void ParticleSystem::scaleEmitter(double factor) {
    _config.sourceVarianceX *= factor;
    _config.sourceVarianceY *= factor;
    _config.startSize *= factor;
    _config.startSizeVariance *= factor;
    _config.finishSize *= factor;
    _config.finishSizeVariance *= factor;
}

ParticleSystem::ParticleView ParticleSystem::particleAt(size_t index) const {
    if (index >= _numParticles) throw std::out_of_range("No live particle at that index");
    const Particle& p = _particles[index];
    // Packs the colour as 0xRRGGBB: red 1, green 0.5, blue 0 gives 0xFF8000.
    return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.size),
            channel(p.color.r) << 16 | channel(p.color.g) << 8 | channel(p.color.b),
            static_cast<float>(std::clamp(p.color.a, 0.0, 1.0))};
}

// Live particles go first, so that the slots of the dead are free for new ones and a new particle,
// already aged by emit(), is not advanced twice.
void ParticleSystem::advanceTime(double time) {
    if (!(time > 0)) return;
    for (size_t i = 0; i < _numParticles;) {
        Particle& p = _particles[i];
        advanceParticle(p, time, _config, _emitterX, _emitterY);
        if (p.age < p.lifeSpan) {
            ++i;
        } else {
            // The index stays put because the particle swapped in has not been advanced yet.
            std::swap(p, _particles[--_numParticles]);  // the dead one waits at the end for reuse
        }
    }
    if (_emissionTime > 0) {
        emitDue(time);
        if (_emissionTime != WITHOUT_END) _emissionTime = std::max(0.0, _emissionTime - time);
    }
    rebuildBatch();
}

// Particles due in the time passed, each already aged by the part of the time since it was due.
// At most a full system's worth per advance, so a long pause cannot spin here.
void ParticleSystem::emitDue(double time) {
    // Infinite when the pool is empty, but then the loop below does not run.
    const double interval = 1 / _emissionRate;
    _frameTime += time;
    // With an interval of 0.02 s and an advance of 0.05 s, particles of age 0.05, 0.03 and 0.01
    // are emitted and _frameTime ends at -0.01, so the next is due 0.01 s into the following
    // advance.
    for (size_t emitted = 0; _frameTime > 0 && emitted < _particles.size(); ++emitted) {
        // A particle due while the pool is full is skipped, not postponed; its interval is used up
        // all the same.
        if (_numParticles < _particles.size()) emit(_frameTime);
        _frameTime -= interval;
    }
    if (_frameTime > 0) _frameTime = 0;
}

// Fills the first free slot, so the caller must make sure there is one. The particle counts as
// live only if it outlasts its starting age; otherwise the slot is simply reused.
void ParticleSystem::emit(double age) {
    Particle& p = _particles[_numParticles];
    initParticle(p);
    advanceParticle(p, age, _config, _emitterX, _emitterY);
    if (p.age < p.lifeSpan) ++_numParticles;
}

ParticleSystem::Color ParticleSystem::varyColor(const ParticleColor& base, const ParticleColor& variance) {
    const double r = vary(base.red, variance.red);
    const double g = vary(base.green, variance.green);
    const double b = vary(base.blue, variance.blue);
    return {r, g, b, vary(base.alpha, variance.alpha)};
}

// Each vary() takes one number from the random source, even for a variance of 0. Reordering these
// statements changes which property gets which number, and so what a repeatable source produces.
void ParticleSystem::initParticle(Particle& p) {
    const ParticleConfig& c = _config;
    p.age = 0;
    p.lifeSpan = vary(c.lifeSpan, c.lifeSpanVariance);
    // The emitter's own position, not the scattered one below: the accelerations of a gravity
    // emitter act relative to this point.
    p.startX = _emitterX;
    p.startY = _emitterY;
    p.x = vary(_emitterX, c.sourceVarianceX);
    p.y = vary(_emitterY, c.sourceVarianceY);
    const double angle = vary(c.angle, c.angleVariance) * DEGREES;
    const double speed = vary(c.speed, c.speedVariance);
    p.velocityX = speed * std::cos(angle);
    p.velocityY = speed * std::sin(angle);
    p.radialAcceleration = vary(c.radialAcceleration, c.radialAccelerationVariance);
    p.tangentialAcceleration = vary(c.tangentialAcceleration, c.tangentialAccelerationVariance);
    p.emitRadius = vary(c.maxRadius, c.maxRadiusVariance);
    p.emitRotation = angle;
    p.emitRotationDelta = vary(c.rotatePerSecond, c.rotatePerSecondVariance) * DEGREES;
    const double startSize = std::max(MIN_SIZE, vary(c.startSize, c.startSizeVariance));
    const double endSize = std::max(MIN_SIZE, vary(c.finishSize, c.finishSizeVariance));
    p.size = startSize;
    const double startRotation = vary(c.rotationStart, c.rotationStartVariance) * DEGREES;
    const double endRotation = vary(c.rotationEnd, c.rotationEndVariance) * DEGREES;
    p.rotation = startRotation;
    p.color = varyColor(c.startColor, c.startColorVariance);
    const Color end = varyColor(c.finishColor, c.finishColorVariance);
    // A particle whose life varies to nothing is dropped before anything divides by it.
    const double perSecond = p.lifeSpan > 0 ? 1 / p.lifeSpan : 0;
    // Changes are stored per second of life: from radius 100 to 20 over 2 s is -40 per second.
    p.emitRadiusDelta = (c.minRadius - p.emitRadius) * perSecond;
    p.sizeDelta = (endSize - startSize) * perSecond;
    p.rotationDelta = (endRotation - startRotation) * perSecond;
    p.colorDelta = {(end.r - p.color.r) * perSecond, (end.g - p.color.g) * perSecond, (end.b - p.color.b) * perSecond,
                    (end.a - p.color.a) * perSecond};
}

void ParticleSystem::advanceParticle(Particle& p, double time, const ParticleConfig& c, double emitterX,
                                     double emitterY) {
    // Capped at the life that remains, so sizes and colours do not run past their final values.
    time = std::min(time, p.lifeSpan - p.age);
    if (!(time > 0)) {
        // Marks the particle as dead for the callers' age test; this also catches a life span of 0
        // or less.
        p.age = p.lifeSpan;
        return;
    }
    p.age += time;
    if (c.emitterType == ParticleConfig::EmitterType::Radial) {
        p.emitRotation += p.emitRotationDelta * time;
        p.emitRadius += p.emitRadiusDelta * time;
        // Computed afresh from the emitter's current position, so radial particles follow a moving
        // emitter and the scattered starting position has no effect on them.
        p.x = emitterX - std::cos(p.emitRotation) * p.emitRadius;
        p.y = emitterY - std::sin(p.emitRotation) * p.emitRadius;
    } else {
        // Radial acceleration pushes away from where the particle was emitted, tangential
        // acceleration turns it about that point.
        const double dx = p.x - p.startX;
        const double dy = p.y - p.startY;
        // The floor avoids dividing by zero at the emission point, where the direction comes out
        // as zero and gravity alone acts.
        const double distance = std::max(std::hypot(dx, dy), 0.01);
        const double radialX = dx / distance;
        const double radialY = dy / distance;
        const double accelerationX =
            c.gravityX + radialX * p.radialAcceleration - radialY * p.tangentialAcceleration;
        const double accelerationY =
            c.gravityY + radialY * p.radialAcceleration + radialX * p.tangentialAcceleration;
        // Velocity changes before position: from rest, a gravity of 100 over 0.1 s gives a speed
        // of 10 and a move of 1 pixel.
        p.velocityX += accelerationX * time;
        p.velocityY += accelerationY * time;
        p.x += p.velocityX * time;
        p.y += p.velocityY * time;
    }
    p.size = std::max(MIN_SIZE, p.size + p.sizeDelta * time);
    p.rotation += p.rotationDelta * time;
    p.color.r += p.colorDelta.r * time;
    p.color.g += p.colorDelta.g * time;
    p.color.b += p.colorDelta.b * time;
    p.color.a += p.colorDelta.a * time;
}

void ParticleSystem::rebuildBatch() {
    _batch->reset();
    const double textureWidth = std::max(1.0f, _texture->width());
    const float pivotX = _image->pivotX();
    const float pivotY = _image->pivotY();
    for (size_t i = 0; i < _numParticles; ++i) {
        const ParticleView view = particleAt(i);
        // Such a particle stays live and ages normally, but gets no quad.
        if (!std::isfinite(view.x) || !std::isfinite(view.y)) continue;
        // One factor for both axes keeps the texture's proportions: size 16 with a texture 32 wide
        // gives 0.5.
        const double scale = view.size / textureWidth;
        const Matrix matrix =
            Matrix::fromProperties(view.x, view.y, pivotX, pivotY, scale, scale, _particles[i].rotation);
        // One image is the template for every quad, so its colour has to be set before each
        // addQuad().
        _image->setColor(view.color);
        _batch->addQuad(*_image, view.alpha, &matrix);
    }
}

void ParticleSystem::render(RenderSupport& support, const RenderState& state) { _batch->render(support, state); }

Rectangle ParticleSystem::localBounds() const { return _batch->getBounds(_batch.get()); }

}  // namespace quintavo::platform
