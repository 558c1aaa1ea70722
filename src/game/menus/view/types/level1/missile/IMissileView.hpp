#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/PhysicsBody.hpp"

namespace quintavo {

// A marble of the play as the rules see it: its types and its physics body. The marble object
// (its image, events, lives and score) implements this; the members the rules do not read yet
// are added with it.
class IMissileView {
public:
    virtual ~IMissileView() = default;

    virtual int32_t type() const = 0;
    virtual void setType(int32_t type) = 0;
    // The type the match graph compares; a resting rainbow's is rewritten during a chain search.
    virtual int32_t externalType() const = 0;
    virtual void setExternalType(int32_t type) = 0;
    virtual bool isPlus() const = 0;
    virtual void switchToNormal() = 0;
    virtual bool isPowerup() const = 0;

    virtual platform::PhysicsBody& body() = 0;
    virtual const platform::PhysicsBody& body() const = 0;
};

using MissilePtr = std::shared_ptr<IMissileView>;
using MissileList = std::vector<MissilePtr>;

}  // namespace quintavo
