#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/menus/view/types/level1/missile/IMissileView.hpp"
#include "interfaces/IDestroyable.hpp"

namespace quintavo {

namespace platform {
class Texture;
}  // namespace platform

// The one pool of marbles of the app: it makes and recycles every marble and fixes the physics
// radius r of all of them from the marble art.
class IMissileViewFactory : public IDestroyable {
public:
    static constexpr int32_t DEFAULT_POOL_DIM = 9;

    // Once per game: the textures of the marbles by type id, and the number of marbles made at once.
    virtual void init(const std::vector<std::shared_ptr<platform::Texture>>& viewTextures,
                      int32_t poolDim = DEFAULT_POOL_DIM) = 0;
    // A ready marble of that type.
    virtual MissilePtr getMissile(int32_t type) = 0;
    // Back into the pool.
    virtual void returnMissile(const MissilePtr& missile) = 0;
    // r.
    virtual double missileRadius() const = 0;
    // The wall hits of a shot: 8 minus its lives.
    virtual int32_t getHitWallCount(const IMissileView& missile) const = 0;
};

}  // namespace quintavo
