#pragma once

#include <cstddef>

namespace quintavo::platform {

// A colour with straight alpha, each channel 0 to 1 (variances may be any size).
struct ParticleColor {
    double red = 1;
    double green = 1;
    double blue = 1;
    double alpha = 1;
};

// What a particle-emitter definition (.pex) says, in its own units: pixels, seconds, degrees.
// The defaults are those of an emitter that draws nothing surprising: white, 1 s, no movement.
struct ParticleConfig {
    enum class EmitterType { Gravity = 0, Radial = 1 };
    // OpenGL blend factors as the format writes them.
    static constexpr int BLEND_ZERO = 0;
    static constexpr int BLEND_ONE = 1;
    static constexpr int BLEND_SRC_ALPHA = 770;
    static constexpr int BLEND_ONE_MINUS_SRC_ALPHA = 771;
    // The most particles one system keeps, whatever a definition asks for.
    static constexpr size_t MAX_PARTICLES_CAP = 4096;

    EmitterType emitterType = EmitterType::Gravity;
    double sourceX = 0;
    double sourceY = 0;
    double sourceVarianceX = 0;
    double sourceVarianceY = 0;
    size_t maxParticles = 1;
    double lifeSpan = 1;
    double lifeSpanVariance = 0;
    // Seconds of emission for start() without a time; negative emits without end.
    double duration = -1;
    double angle = 0;
    double angleVariance = 0;
    // Gravity emitter.
    double speed = 0;
    double speedVariance = 0;
    double gravityX = 0;
    double gravityY = 0;
    double radialAcceleration = 0;
    double radialAccelerationVariance = 0;
    double tangentialAcceleration = 0;
    double tangentialAccelerationVariance = 0;
    // Radial emitter: particles circle the emitter from maxRadius towards minRadius.
    double maxRadius = 0;
    double maxRadiusVariance = 0;
    double minRadius = 0;
    double rotatePerSecond = 0;
    double rotatePerSecondVariance = 0;
    // Sizes are the particle's width in pixels.
    double startSize = 1;
    double startSizeVariance = 0;
    double finishSize = 1;
    double finishSizeVariance = 0;
    double rotationStart = 0;
    double rotationStartVariance = 0;
    double rotationEnd = 0;
    double rotationEndVariance = 0;
    ParticleColor startColor;
    ParticleColor startColorVariance{0, 0, 0, 0};
    ParticleColor finishColor;
    ParticleColor finishColorVariance{0, 0, 0, 0};
    int blendSource = BLEND_SRC_ALPHA;
    int blendDestination = BLEND_ONE_MINUS_SRC_ALPHA;

    // Whether the blend factors add the particles onto what lies below (destination factor one).
    bool isAdditive() const { return blendDestination == BLEND_ONE; }
};

}  // namespace quintavo::platform
