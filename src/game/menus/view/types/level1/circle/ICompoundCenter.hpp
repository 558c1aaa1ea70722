#pragma once

#include <vector>

#include "game/menus/view/types/level1/circle/ICompoundData.hpp"
#include "interfaces/IDestroyable.hpp"
#include "platform/animation/IAdvanceable.hpp"
#include "platform/geom/Point.hpp"
#include "platform/physics/PhysicsCompound.hpp"

namespace quintavo {

// The turning cluster of one wave. The wave's clock advances it, and it advances its own clock,
// which runs its turns and its entry animation.
class ICompoundCenter : public IDestroyable, public platform::IAdvanceable {
public:
    // Builds the compound from the layout's points and the marbles placed on them, centre first.
    virtual void init(const std::vector<platform::Point>& points, const MissileList& missiles) = 0;
    // Starts the marbles' entry; the seconds until every image is back on its site.
    virtual double makeMissilesEnterAnim() = 0;
    // The wave's first turn.
    virtual void initialRotate() = 0;
    virtual void stopRotation() = 0;
    // A flying marble touched the cluster; hittedMissile plays no part.
    virtual const ICompoundData& onMissileHit(const MissilePtr& movingMissile, const MissilePtr& hittedMissile,
                                              bool isMistake = false) = 0;
    // Releases marbles from the cluster: they burst upwards and fall through everything.
    virtual void removeMissilesFromPhysics(const MissileList& toRemove) = 0;
    virtual platform::PhysicsCompound& compound() = 0;
    // Only the centre is left.
    virtual bool isEmpty() const = 0;
    // The centre first, then the sites in order, then each marble that snapped on.
    virtual const MissileList& missiles() const = 0;
};

}  // namespace quintavo
