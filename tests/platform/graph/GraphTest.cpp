/*
 * Checks Graph with string values: arcs between nodes, removal of nodes, and a breadth-first
 * search that leaves its result as marks on the nodes. Marks stay until clearMarks(), so each
 * search here is preceded by a call to it.
 */
#include "platform/graph/Graph.hpp"

#include <gtest/gtest.h>

#include <string>

namespace quintavo::platform {
namespace {

using G = Graph<std::string>;

// The four addArc calls leave two arcs, a-b and b-c, which gives the counts 1, 2 and 1. Removing b
// takes both away, so a and c drop to 0.
TEST(Graph, ArcsAreMutualAndGoWithTheirNode) {
    G graph;
    const auto a = graph.addNode("a");
    const auto b = graph.addNode("b");
    const auto c = graph.addNode("c");
    graph.addArc(a, b);
    graph.addArc(b, a);  // the same arc again
    graph.addArc(c, c);  // no arc to itself
    graph.addArc(b, c);
    EXPECT_TRUE(graph.isLinked(a, b) && graph.isLinked(b, a));
    EXPECT_EQ(graph.arcCount(a), 1u);
    EXPECT_EQ(graph.arcCount(b), 2u);
    EXPECT_EQ(graph.arcCount(c), 1u);
    EXPECT_EQ(graph.findNode("c"), c);

    graph.removeNode(b);
    EXPECT_EQ(graph.size(), 2u);
    EXPECT_FALSE(graph.contains(b));
    EXPECT_EQ(graph.findNode("b"), std::nullopt);
    EXPECT_EQ(graph.arcCount(a), 0u);
    EXPECT_EQ(graph.arcCount(c), 0u);
    // A new node may reuse the id, but carries nothing of the old one.
    const auto d = graph.addNode("d");
    EXPECT_EQ(graph.arcCount(d), 0u);
    EXPECT_EQ(graph.value(d), "d");
}

TEST(Graph, BreadthFirstSearchMarksExactlyWhatItReaches) {
    G graph;
    std::vector<G::NodeId> ids;
    for (int i = 0; i < 6; ++i) ids.push_back(graph.addNode(std::to_string(i)));
    // 0 - 1 - 2 - 0 (a cycle), 3 - 4, 5 alone.
    graph.addArc(ids[0], ids[1]);
    graph.addArc(ids[1], ids[2]);
    graph.addArc(ids[2], ids[0]);
    graph.addArc(ids[3], ids[4]);
    graph.clearMarks();
    // Starts in the middle of the cycle, so the search must follow arcs both ways and stop at
    // nodes it has already marked.
    graph.breadthFirstSearch(ids[1]);
    const bool expected[] = {true, true, true, false, false, false};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(graph.isMarked(ids[i]), expected[i]) << i;
    graph.clearMarks();
    for (size_t i = 0; i < 6; ++i) EXPECT_FALSE(graph.isMarked(ids[i])) << i;
    graph.breadthFirstSearch(ids[3]);
    EXPECT_TRUE(graph.isMarked(ids[4]));
    EXPECT_FALSE(graph.isMarked(ids[0]));
}

// The nodes form one chain, so the last one is marked only if the search walks all 599 arcs.
TEST(Graph, HoldsMoreThanItsRoomOfFiveHundredNodes) {
    G graph;
    G::NodeId previous = graph.addNode("0");
    for (int i = 1; i < 600; ++i) {
        const auto id = graph.addNode(std::to_string(i));
        graph.addArc(previous, id);
        previous = id;
    }
    EXPECT_EQ(graph.size(), 600u);
    graph.clearMarks();
    // Relies on the first node of a new graph having the id 0.
    graph.breadthFirstSearch(0);
    EXPECT_TRUE(graph.isMarked(previous));
    graph.clear();
    EXPECT_EQ(graph.size(), 0u);
    EXPECT_FALSE(graph.contains(0));
}

}  // namespace
}  // namespace quintavo::platform
