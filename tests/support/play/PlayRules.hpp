#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/menus/view/types/level1/graph/GraphManager.hpp"
#include "game/menus/view/types/level1/missile/MissileViewFactory.hpp"
#include "game/menus/view/types/level1/round/Round.hpp"
#include "helpers/NumberText.hpp"

namespace quintavo::test {

// What the play must hold between shots: the match graph is the cluster, every cluster marble is
// linked to the centre and overlaps none, no marble is drawn twice, the pool has out exactly the
// marbles the play holds (`held`: the wave's, the queue's, the slots' and those left by earlier
// waves of the game), and the world holds a body for each wall, cluster, falling and flying marble.
// The first broken rule, or nothing.
inline std::string brokenPlayRule(const Round& round, const MissileList& cluster, const GraphManager& graphManager,
                                  const MissileViewFactory& pool, size_t held) {
    const double r = pool.missileRadius();
    MissileList graph = graphManager.missiles();
    MissileList sortedCluster = cluster;
    std::sort(graph.begin(), graph.end());
    std::sort(sortedCluster.begin(), sortedCluster.end());
    if (graph != sortedCluster) return "the match graph differs from the cluster";

    // Linked marble to marble (2.2 r) to the centre.
    std::vector<bool> reached(cluster.size(), false);
    std::vector<size_t> open{0};
    reached[0] = true;
    while (!open.empty()) {
        const size_t at = open.back();
        open.pop_back();
        for (size_t i = 0; i < cluster.size(); ++i) {
            if (reached[i]) continue;
            if (platform::Point::distance(cluster[i]->body().position(), cluster[at]->body().position()) >
                2.2 * r + 1e-6) {
                continue;
            }
            reached[i] = true;
            open.push_back(i);
        }
    }
    for (size_t i = 0; i < cluster.size(); ++i) {
        if (!reached[i]) return cluster[i]->toString() + " is not linked to the centre";
    }
    for (size_t i = 0; i < cluster.size(); ++i) {
        for (size_t j = i + 1; j < cluster.size(); ++j) {
            const double d = platform::Point::distance(cluster[i]->body().position(), cluster[j]->body().position());
            if (d < 1.99 * r) {
                return cluster[i]->toString() + " and " + cluster[j]->toString() + " overlap, " + numberToText(d) +
                       " apart";
            }
        }
    }

    const MissileList& all = round.allMissiles();
    for (const MissilePtr& m : all) {
        if (std::count(all.begin(), all.end(), m) != 1) return m->toString() + " is drawn twice";
    }
    if (pool.handedOutCount() != held) {
        return "the pool has " + std::to_string(pool.handedOutCount()) + " marbles out, the play holds " +
               std::to_string(held);
    }
    // The two wall bodies, the cluster, the marbles falling and the marbles flying.
    const size_t bodies = 2 + cluster.size() + round.garbagedMissiles().size() + round.mistakeMissiles().size() +
                          (round.currentMovingMissile() ? 1 : 0);
    if (round.world()->bodyCount() != bodies) {
        return "the world holds " + std::to_string(round.world()->bodyCount()) + " bodies, the play " +
               std::to_string(bodies);
    }
    return {};
}

// Every marble a wave and the queue hold, each once; the slots' marbles as well.
inline MissileList heldMarbles(const Round* round, const InteractionManager& queue) {
    MissileList all;
    auto add = [&all](const MissilePtr& m) {
        if (m && std::find(all.begin(), all.end(), m) == all.end()) all.push_back(m);
    };
    if (round) {
        for (const auto& m : round->allMissiles()) add(m);
    }
    for (const auto& m : queue.missiles()) add(m);
    for (const auto& m : queue.waitingStack()) add(m);
    for (const auto& slot : queue.slots()) add(slot->view);
    return all;
}

}  // namespace quintavo::test
