#pragma once

#include <cstdint>
#include <vector>

#include "game/menus/view/types/level1/missile/IMissileView.hpp"
#include "interfaces/IDestroyable.hpp"

namespace quintavo {

// The neighbourhood graph of the cluster's marbles and the rule questions of a hit. getChain,
// getBomb and getRadius empty the list they are given, fill it and return it; the marble asked
// about must already be in the graph.
class IGraphManager : public IDestroyable {
public:
    // Empties the graph and starts it with the centre marble; marbles at most 2.2 radii apart are linked.
    virtual void init(const MissilePtr& centerMissile, double missileRadius) = 0;
    virtual void addMissile(const MissilePtr& missile) = 0;
    // The colour chain of a marble that just joined, the resting rainbow acting as a wildcard.
    // The third argument plays no part. Throws when the graph holds more than one rainbow.
    virtual MissileList& getChain(const MissilePtr& missile, MissileList& chain, bool isRainbow = false) = 0;
    // The marble and every marble up to numRadius link steps away, never through the centre.
    virtual MissileList& getBomb(const MissilePtr& missile, MissileList& chain, int32_t numRadius = 2) = 0;
    // The marble and every marble in a band around the centre at about the marble's distance.
    virtual MissileList& getRadius(const MissilePtr& missile, MissileList& chain) = 0;
    virtual void removeMissiles(const MissileList& missiles) = 0;
    // Removes and returns every marble no longer linked to the centre, newest first.
    virtual MissileList& getGarbagedMissiles(MissileList& garbagedMissiles) = 0;
    // The distinct external types present, in node order; a list shared by all callers.
    virtual const std::vector<int32_t>& getInternalMissileTypes() = 0;
    virtual bool containsRainbow() const = 0;
};

}  // namespace quintavo
