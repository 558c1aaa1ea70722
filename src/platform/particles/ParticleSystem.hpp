#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "platform/animation/IAdvanceable.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/particles/ParticleConfig.hpp"

namespace quintavo::platform {

class Image;
class QuadBatch;
class Texture;

// An emitter of textured particles, as a particle-emitter definition describes it. Its owner's
// clock advances it; it draws every live particle as one quad batch (one draw call), adding
// them onto what lies below when the definition's blend factors say so.
// Particles live in the system's own space and stay where they were emitted from when the
// emitter moves, so moving the emitter every frame leaves a trail behind a moving point.
// All particles are made at construction and reused: advancing and drawing allocate nothing
// once the batch has held its largest number of particles.
class ParticleSystem final : public DisplayObject, public IAdvanceable {
public:
    // A uniform real in [0, 1).
    using Random = std::function<double()>;
    static constexpr double WITHOUT_END = std::numeric_limits<double>::infinity();

    // Throws std::invalid_argument without a texture or a random source.
    static std::shared_ptr<ParticleSystem> create(const ParticleConfig& config, std::shared_ptr<Texture> texture,
                                                  Random random);

    // Emits for the definition's duration (without end when it is negative).
    void start();
    // Emits for `duration` seconds; WITHOUT_END never stops by itself.
    void start(double duration);
    // Ends the emission; the live particles play out unless they are cleared at once.
    void stop(bool clearParticles = false);
    void clear();
    bool isEmitting() const { return _emissionTime > 0; }

    float emitterX() const { return _emitterX; }
    float emitterY() const { return _emitterY; }
    void setEmitterPosition(float x, float y) {
        _emitterX = x;
        _emitterY = y;
    }
    // Multiplies the emitter's spread and the particles' sizes, to draw a definition made for one
    // screen scale at another; it applies to particles emitted afterwards.
    void scaleEmitter(double factor);
    // The colours particles emitted afterwards start and finish with (their variances still apply).
    void setColors(const ParticleColor& start, const ParticleColor& finish) {
        _config.startColor = start;
        _config.finishColor = finish;
    }
    const ParticleConfig& config() const { return _config; }

    size_t numParticles() const { return _numParticles; }
    size_t capacity() const { return _particles.size(); }
    // Where a live particle is, and how it shows (index below numParticles).
    struct ParticleView {
        float x;
        float y;
        float size;
        uint32_t color;
        float alpha;
    };
    ParticleView particleAt(size_t index) const;

    void advanceTime(double time) override;
    void render(RenderSupport& support, const RenderState& state) override;

protected:
    Rectangle localBounds() const override;

private:
    struct Color {
        double r, g, b, a;
    };
    struct Particle {
        double x, y, startX, startY, velocityX, velocityY;
        double radialAcceleration, tangentialAcceleration;
        double emitRadius, emitRadiusDelta, emitRotation, emitRotationDelta;
        double rotation, rotationDelta, size, sizeDelta;
        Color color, colorDelta;
        double age, lifeSpan;
    };

    ParticleSystem(const ParticleConfig& config, std::shared_ptr<Texture> texture, Random random);

    // A uniform real in [-1, 1).
    double spread() { return _random() * 2 - 1; }
    double vary(double value, double variance) { return value + variance * spread(); }
    Color varyColor(const ParticleColor& base, const ParticleColor& variance);
    void emit(double age);
    void initParticle(Particle& p);
    static void advanceParticle(Particle& p, double time, const ParticleConfig& config, double emitterX,
                                double emitterY);
    void emitDue(double time);
    void rebuildBatch();

    ParticleConfig _config;
    Random _random;
    std::shared_ptr<Texture> _texture;
    std::shared_ptr<Image> _image;
    std::shared_ptr<QuadBatch> _batch;
    std::vector<Particle> _particles;
    size_t _numParticles = 0;
    double _emissionRate = 0;
    double _emissionTime = 0;
    double _frameTime = 0;
    float _emitterX = 0;
    float _emitterY = 0;
};

}  // namespace quintavo::platform
