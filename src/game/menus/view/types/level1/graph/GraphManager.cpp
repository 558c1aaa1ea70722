/*
 * Keeps the cluster's marbles as a graph with links between those close enough to touch, and
 * answers which of them a shot takes away. Links are made when a marble is added and are not
 * recomputed when the cluster turns, as turning leaves distances unchanged. The chain and bomb
 * searches grow a shared fill set from the shot, while the radius search goes by distance from the
 * centre. Removal is a separate step, after which getGarbagedMissiles collects what the centre no
 * longer reaches. init must come first.
 */
#include "game/menus/view/types/level1/graph/GraphManager.hpp"

#include <algorithm>
#include <string>

#include "errors/KelvornError.hpp"
#include "game/menus/view/types/level1/missile/MissileType.hpp"
#include "loggers/LoggerFactory.hpp"

namespace quintavo {

namespace {

platform::Point positionOf(const MissilePtr& missile) { return missile->body().position(); }

}  // namespace

GraphManager::GraphManager() : _logger(LoggerFactory::getLoggerOfClassFromInstance(*this)) {
    _allNodes.reserve(platform::Graph<MissilePtr>::DEFAULT_CAPACITY);
}

void GraphManager::init(const MissilePtr& centerMissile, double missileRadius) {
    destroy();
    _missileRadius = missileRadius;
    // Touching marbles are 2r apart; the factor scales that distance into the limit for a link.
    _distanceForChain = 2 * missileRadius * CHAIN_DISTANCE_FACTOR;
    _centerNode = _graph.addNode(centerMissile);
    _hasCenter = true;
    _allNodes.push_back(_centerNode);
}

// Links the marble to those already listed, so it must be on its final position. Its own id joins
// the list last, which keeps it from linking to itself.
void GraphManager::addMissile(const MissilePtr& missile) {
    const platform::Point p = positionOf(missile);
    const NodeId id = _graph.addNode(missile);
    for (const NodeId other : _allNodes) {
        if (platform::Point::distance(positionOf(_graph.value(other)), p) <= _distanceForChain) _graph.addArc(id, other);
    }
    _allNodes.push_back(id);
}

// Lists each type once, in the order first met, the centre's included. The reference points to a
// member that the next call refills.
const std::vector<int32_t>& GraphManager::getInternalMissileTypes() {
    _internalMissileTypes.clear();
    _containsRainbow = false;
    for (const NodeId id : _allNodes) {
        const int32_t type = _graph.value(id)->externalType();
        if (type == MissileType::POWER_RAINBOW) _containsRainbow = true;
        if (std::find(_internalMissileTypes.begin(), _internalMissileTypes.end(), type) == _internalMissileTypes.end()) {
            _internalMissileTypes.push_back(type);
        }
    }
    return _internalMissileTypes;
}

// Without a rainbow the chain is the shot's own colour group and holds at least the shot. With
// one, fills of a single marble are dropped, so a shot that matches nothing yields an empty chain.
MissileList& GraphManager::getChain(const MissilePtr& missile, MissileList& chain, bool /*isRainbow*/) {
    chain.clear();
    getInternalMissileTypes();
    const NodeId start = requireNode(missile);

    std::vector<NodeId> rainbows;
    for (const NodeId id : _allNodes) {
        if (_graph.value(id)->externalType() == MissileType::POWER_RAINBOW) rainbows.push_back(id);
    }
    // The lending of types below handles one rainbow, so a second one is refused with an
    // exception.
    if (rainbows.size() > 1) {
        _logger->error(
            "GraphManager-----------ERRRRRRRRRROOOOOOOOOOOOOOOOOOOOOOOORRRRRRRRRRRRRRRR!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
        throw KelvornError(KelvornError::DEFAULT);
    }
    if (rainbows.empty()) {
        internalGetChain(start);
        for (const NodeId id : _fill) chain.push_back(_graph.value(id));
        return chain;
    }

    // The rainbow takes each type present in turn; every fill of two or more is kept.
    const MissilePtr& rainbow = _graph.value(rainbows.front());
    _rainbowHits.clear();
    const std::vector<int32_t> types = _internalMissileTypes;
    for (const int32_t type : types) {
        if (type == MissileType::POWER_RAINBOW) continue;
        // A rainbow shot touching two reds and a blue fills {rainbow, red, red} as red and
        // {rainbow, blue} as blue; both are kept and make four marbles in all.
        rainbow->setExternalType(type);
        internalGetChain(start);
        if (_fill.size() >= 2) _rainbowHits.insert(_rainbowHits.end(), _fill.begin(), _fill.end());
    }
    // Without this the rainbow would keep the last type it was lent and pass for an ordinary
    // marble.
    rainbow->setExternalType(MissileType::POWER_RAINBOW);
    // Each marble once, where it occurs last.
    for (size_t i = 0; i < _rainbowHits.size(); ++i) {
        const NodeId id = _rainbowHits[i];
        if (std::find(_rainbowHits.begin() + static_cast<std::ptrdiff_t>(i) + 1, _rainbowHits.end(), id) ==
            _rainbowHits.end()) {
            chain.push_back(_graph.value(id));
        }
    }
    return chain;
}

// Leaves the group in _fill, start first. The type is read from start once, so a lent type must be
// set before the call.
void GraphManager::internalGetChain(NodeId start) {
    startFill();
    _fill.push_back(start);
    markFill(start);
    const int32_t type = _graph.value(start)->externalType();
    // Passes over the node list, as long as one adds a marble: a marble joins when it has the
    // fill's type and a link to a marble already in the fill (one found earlier in the same pass too).
    bool added = true;
    // The list order need not follow the links. For A-B-C listed as C, B and started at A, the
    // first pass adds B, the second C, and the third adds nothing and ends the loop.
    while (added) {
        added = false;
        for (const NodeId id : _allNodes) {
            // The centre does not join whatever its type, so no group spreads through it.
            if (id == _centerNode || inFill(id) || _graph.value(id)->externalType() != type) continue;
            const auto& arcs = _graph.arcs(id);
            if (std::none_of(arcs.begin(), arcs.end(), [this](NodeId other) { return inFill(other); })) continue;
            _fill.push_back(id);
            markFill(id);
            added = true;
        }
    }
}

// Gathers marbles of every type up to numRadius links from the shot, without passing through the
// centre; 0 gives the shot alone.
MissileList& GraphManager::getBomb(const MissilePtr& missile, MissileList& chain, int32_t numRadius) {
    chain.clear();
    const NodeId start = requireNode(missile);
    startFill();
    _fill.push_back(start);
    markFill(start);
    for (int32_t stepIndex = 0; stepIndex < numRadius; ++stepIndex) {
        // The whole step is gathered before it joins the set.
        _step.clear();
        for (const NodeId id : _allNodes) {
            if (id == _centerNode || inFill(id)) continue;
            const auto& arcs = _graph.arcs(id);
            if (std::any_of(arcs.begin(), arcs.end(), [this](NodeId other) { return inFill(other); })) {
                _step.push_back(id);
            }
        }
        for (const NodeId id : _step) {
            _fill.push_back(id);
            markFill(id);
        }
    }
    for (const NodeId id : _fill) chain.push_back(_graph.value(id));
    return chain;
}

// Takes the marbles in a ring-shaped band about the centre, all the way round, whatever their type
// or links. The band reaches one chain distance inwards from the shot and a set fraction of it
// outwards.
MissileList& GraphManager::getRadius(const MissilePtr& missile, MissileList& chain) {
    chain.clear();
    const NodeId start = requireNode(missile);
    const platform::Point centre = positionOf(_graph.value(_centerNode));
    const double d = platform::Point::distance(positionOf(missile), centre);
    const double lower = std::max(0.0, d - _distanceForChain);
    const double upper = d + _distanceForChain / RADIUS_BAND_DIVISOR;
    chain.push_back(missile);
    for (const NodeId id : _allNodes) {
        if (id == _centerNode || id == start) continue;
        const double distance = platform::Point::distance(positionOf(_graph.value(id)), centre);
        if (distance >= lower && distance <= upper) chain.push_back(_graph.value(id));
    }
    _logger->debug("Radius chain length : " + std::to_string(chain.size()));
    return chain;
}

void GraphManager::removeMissiles(const MissileList& missiles) {
    for (const auto& missile : missiles) {
        // A marble without a node is passed over, so the list may name marbles that are no longer
        // in the graph.
        if (const auto id = _graph.findNode(missile)) removeNode(*id);
    }
}

MissileList& GraphManager::getGarbagedMissiles(MissileList& garbagedMissiles) {
    garbagedMissiles.clear();
    if (!_hasCenter) return garbagedMissiles;
    bool removed = true;
    while (removed && _allNodes.size() > 1) {
        removed = false;
        // Nothing is removed that the centre reaches, so one search serves the whole sweep.
        _graph.clearMarks();
        // Marks what can be reached from the centre; an unmarked marble hangs on nothing.
        _graph.breadthFirstSearch(_centerNode);
        // Goes backwards so that an erase does not move the entries still to be visited. It stops
        // at 1 because the centre holds index 0, which also keeps the unsigned index from
        // wrapping.
        for (size_t i = _allNodes.size() - 1; i >= 1; --i) {
            const NodeId id = _allNodes[i];
            if (_graph.arcCount(id) != 0 && _graph.isMarked(id)) continue;
            garbagedMissiles.push_back(_graph.value(id));
            removeNode(id);
            removed = true;
        }
    }
    return garbagedMissiles;
}

void GraphManager::destroy() {
    _graph.clear();
    _allNodes.clear();
    _hasCenter = false;
    _containsRainbow = false;
    _internalMissileTypes.clear();
    _fill.clear();
    _step.clear();
    _rainbowHits.clear();
}

GraphManager::NodeId GraphManager::requireNode(const MissilePtr& missile) const {
    const auto id = _graph.findNode(missile);
    if (!id) throw KelvornError(KelvornError::DEFAULT, "GraphManager : the marble is not in the graph unmanaged!!!");
    return *id;
}

// Starts an empty set by raising the generation instead of clearing the marks: marks from earlier
// fills no longer match.
void GraphManager::startFill() {
    _fill.clear();
    if (_fillMarks.size() < _graph.idLimit()) _fillMarks.resize(_graph.idLimit(), 0);
    // When the counter wraps to 0, slots never marked would seem to be in the fill, so the marks
    // are wiped and counting resumes at 1.
    if (++_fillGeneration == 0) {
        std::fill(_fillMarks.begin(), _fillMarks.end(), 0);
        _fillGeneration = 1;
    }
}

void GraphManager::removeNode(NodeId id) {
    if (id == _centerNode) return;  // the centre stays until the graph is emptied
    _graph.removeNode(id);
    // The id must be in _allNodes, since erasing at end() is undefined; addMissile and this method
    // keep the list and the graph in step.
    _allNodes.erase(std::find(_allNodes.begin(), _allNodes.end(), id));
}

}  // namespace quintavo
