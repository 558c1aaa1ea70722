#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "game/menus/view/types/level1/missile/IMissileViewFactory.hpp"
#include "game/menus/view/types/level1/missile/MissileView.hpp"

namespace quintavo {

// The marble pool. It owns every marble it made until its destroy: a marble is handed out or idle,
// and only a handed-out marble of this pool is taken back, once. Idle marbles are used last in,
// first out; the pool grows on demand and never shrinks.
class MissileViewFactory final : public IMissileViewFactory {
public:
    // r is this fraction of half the width of texture 0.
    static constexpr double RADIUS_OF_HALF_WIDTH = 0.6;

    // Empties the pool first. No texture, a null one, or a negative pool size throws
    // KelvornError ARGUMENT_INCOMPATIBLE.
    void init(const std::vector<std::shared_ptr<platform::Texture>>& viewTextures,
              int32_t poolDim = DEFAULT_POOL_DIM) override;
    // Throws KelvornError NOT_INITIALIZED before init and after destroy.
    MissilePtr getMissile(int32_t type) override;
    // A marble that is idle already, or that this pool did not make (or made before its latest
    // destroy), is refused with a warning.
    void returnMissile(const MissilePtr& missile) override;
    double missileRadius() const override { return _missileRadius; }
    int32_t getHitWallCount(const IMissileView& missile) const override;
    // Resets every marble it made and drops them all, and the textures.
    void destroy() override;

    // The image pivot: the centre of texture 0.
    platform::Point pivot() const { return _pivot; }
    size_t idleCount() const { return _pool.size(); }
    size_t handedOutCount() const { return _handedOut.size(); }

private:
    std::shared_ptr<MissileView> makeMissile() const;

    std::shared_ptr<const MissileTextures> _viewTextures;
    double _missileRadius = 0;
    platform::Point _pivot;
    std::vector<std::shared_ptr<MissileView>> _pool;
    std::unordered_map<const IMissileView*, std::shared_ptr<MissileView>> _handedOut;
};

}  // namespace quintavo
