#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace quintavo::platform {

// An undirected graph of nodes carrying values: mutual arcs, lookup by value, removal of a node
// with its arcs, node marks and a breadth-first search that marks every node it reaches.
// Node ids stay valid until their node is removed; a removed node's id is handed out again later.
// Storage for `capacity` nodes is made up front; more nodes still fit, at the cost of growing.
template <typename T>
class Graph {
public:
    using NodeId = uint32_t;
    static constexpr size_t DEFAULT_CAPACITY = 500;

    explicit Graph(size_t capacity = DEFAULT_CAPACITY) {
        _nodes.reserve(capacity);
        _free.reserve(capacity);
        _queue.reserve(capacity);
    }

    NodeId addNode(T value) {
        NodeId id;
        if (!_free.empty()) {
            id = _free.back();
            _free.pop_back();
        } else {
            id = static_cast<NodeId>(_nodes.size());
            _nodes.emplace_back();
        }
        Node& node = _nodes[id];
        node.value = std::move(value);
        node.arcs.clear();
        node.used = true;
        node.mark = 0;
        ++_size;
        return id;
    }

    // A mutual arc; a second arc between the same nodes, or an arc of a node to itself, is ignored.
    void addArc(NodeId a, NodeId b) {
        if (a == b || !contains(a) || !contains(b) || isLinked(a, b)) return;
        _nodes[a].arcs.push_back(b);
        _nodes[b].arcs.push_back(a);
    }

    bool isLinked(NodeId a, NodeId b) const {
        const auto& arcs = _nodes[a].arcs;
        return std::find(arcs.begin(), arcs.end(), b) != arcs.end();
    }

    void removeNode(NodeId id) {
        if (!contains(id)) return;
        for (const NodeId other : _nodes[id].arcs) {
            auto& arcs = _nodes[other].arcs;
            arcs.erase(std::find(arcs.begin(), arcs.end(), id));
        }
        Node& node = _nodes[id];
        node.arcs.clear();
        node.value = T{};
        node.used = false;
        _free.push_back(id);
        --_size;
    }

    std::optional<NodeId> findNode(const T& value) const {
        for (NodeId id = 0; id < _nodes.size(); ++id) {
            if (_nodes[id].used && _nodes[id].value == value) return id;
        }
        return std::nullopt;
    }

    bool contains(NodeId id) const { return id < _nodes.size() && _nodes[id].used; }
    const T& value(NodeId id) const { return _nodes[id].value; }
    const std::vector<NodeId>& arcs(NodeId id) const { return _nodes[id].arcs; }
    size_t arcCount(NodeId id) const { return _nodes[id].arcs.size(); }
    size_t size() const { return _size; }
    // Every node id handed out so far is below this.
    size_t idLimit() const { return _nodes.size(); }

    void clear() {
        _nodes.clear();
        _free.clear();
        _size = 0;
        _markGeneration = 1;
    }

    // Marks are generations, so clearing every mark costs nothing.
    void clearMarks() { ++_markGeneration; }
    bool isMarked(NodeId id) const { return _nodes[id].mark == _markGeneration; }

    // Marks `start` and every node reachable from it over arcs.
    void breadthFirstSearch(NodeId start) {
        if (!contains(start)) return;
        _queue.clear();
        _nodes[start].mark = _markGeneration;
        _queue.push_back(start);
        for (size_t head = 0; head < _queue.size(); ++head) {
            for (const NodeId next : _nodes[_queue[head]].arcs) {
                if (_nodes[next].mark == _markGeneration) continue;
                _nodes[next].mark = _markGeneration;
                _queue.push_back(next);
            }
        }
    }

private:
    struct Node {
        T value{};
        std::vector<NodeId> arcs;
        uint64_t mark = 0;
        bool used = false;
    };

    std::vector<Node> _nodes;
    std::vector<NodeId> _free;
    std::vector<NodeId> _queue;
    size_t _size = 0;
    uint64_t _markGeneration = 1;
};

}  // namespace quintavo::platform
