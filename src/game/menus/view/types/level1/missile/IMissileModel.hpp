#pragma once

#include <cstdint>

namespace quintavo {

// The state of one marble: its types, speed, lives and score. `changed` tells whether the latest
// write of the type or of the lives changed what the marble's image must show.
class IMissileModel {
public:
    virtual ~IMissileModel() = default;

    // No type, full lives, not dead.
    virtual void reset() = 0;
    // -1: no type yet.
    virtual int32_t type() const = 0;
    // A new type also becomes the external type and sets the kind flags and the base score.
    virtual void setType(int32_t type) = 0;
    virtual int32_t externalType() const = 0;
    virtual void setExternalType(int32_t type) = 0;
    virtual bool isPlus() const = 0;
    // Takes the normal twin of the plus type.
    virtual void switchToNormal() = 0;
    virtual bool isPowerup() const = 0;
    // Launch speed in pixels per second at scale 1.
    virtual double speed() const = 0;
    virtual int32_t life() const = 0;
    // 0 or below stores 0 and marks the marble dead.
    virtual void setLife(int32_t life) = 0;
    virtual bool isDead() const = 0;
    // (base + 8 / max(life, 1)) x multiplier, rounded half up.
    virtual int32_t score() const = 0;
    virtual double radius() const = 0;
    virtual bool changed() const = 0;
};

}  // namespace quintavo
