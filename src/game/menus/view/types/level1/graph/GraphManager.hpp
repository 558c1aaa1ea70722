#pragma once

#include <memory>
#include <vector>

#include "game/menus/view/types/level1/graph/IGraphManager.hpp"
#include "loggers/ILogger.hpp"
#include "platform/graph/Graph.hpp"

namespace quintavo {

class GraphManager final : public IGraphManager {
public:
    static constexpr double CHAIN_DISTANCE_FACTOR = 1.1;  // of the lattice step 2r
    static constexpr double RADIUS_BAND_DIVISOR = 2.5;

    GraphManager();

    void init(const MissilePtr& centerMissile, double missileRadius) override;
    void addMissile(const MissilePtr& missile) override;
    MissileList& getChain(const MissilePtr& missile, MissileList& chain, bool isRainbow = false) override;
    MissileList& getBomb(const MissilePtr& missile, MissileList& chain, int32_t numRadius = 2) override;
    MissileList& getRadius(const MissilePtr& missile, MissileList& chain) override;
    void removeMissiles(const MissileList& missiles) override;
    MissileList& getGarbagedMissiles(MissileList& garbagedMissiles) override;
    const std::vector<int32_t>& getInternalMissileTypes() override;
    bool containsRainbow() const override { return _containsRainbow; }
    // Empties everything; the next init starts again.
    void destroy() override;

    size_t size() const { return _allNodes.size(); }
    // The marbles of the graph in the order they joined, the centre first.
    MissileList missiles() const {
        MissileList all;
        for (const NodeId id : _allNodes) all.push_back(_graph.value(id));
        return all;
    }

private:
    using NodeId = platform::Graph<MissilePtr>::NodeId;

    NodeId requireNode(const MissilePtr& missile) const;
    // The marble plus every marble reachable from it through linked marbles of its external type,
    // the centre excepted; in discovery order, into _fill.
    void internalGetChain(NodeId start);
    void markFill(NodeId id) { _fillMarks[id] = _fillGeneration; }
    bool inFill(NodeId id) const { return id < _fillMarks.size() && _fillMarks[id] == _fillGeneration; }
    void startFill();
    void removeNode(NodeId id);

    std::shared_ptr<ILogger> _logger;
    platform::Graph<MissilePtr> _graph;
    std::vector<NodeId> _allNodes;  // in the order they were added; the centre's first
    NodeId _centerNode = 0;
    bool _hasCenter = false;
    double _missileRadius = 0;
    double _distanceForChain = 0;
    bool _containsRainbow = false;
    std::vector<int32_t> _internalMissileTypes;
    // Scratch of the searches.
    std::vector<NodeId> _fill;
    std::vector<NodeId> _step;
    std::vector<NodeId> _rainbowHits;
    std::vector<uint32_t> _fillMarks;
    uint32_t _fillGeneration = 0;
};

}  // namespace quintavo
