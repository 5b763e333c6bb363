#pragma once
// A bounding volume tree built in one pass over a set of boxes (median splits along the longest
// axis), then queried for the entries whose box overlaps a given one. It is rebuilt, never
// updated: build it over what changed rarely (static colliders) or over few entries.
#include <vector>

#include "platform/physics/Shapes.h"

namespace engine {

class BoundsTree {
  public:
    struct Entry {
        Bounds bounds;
        int id = 0;
    };

    void Build(const std::vector<Entry>& entries);

    // Calls visit(id) for every entry whose bounds overlap `query`, in no particular order.
    template <class F>
    void Query(const Bounds& query, F&& visit) const;

  private:
    static constexpr int kLeafSize = 4;
    struct Node {
        Bounds bounds;
        int first = 0;  // leaves: first entry; inner nodes: the right child (the left is next)
        int count = 0;  // entries of a leaf; 0 for inner nodes
    };
    int BuildNode(int first, int count);

    std::vector<Entry> entries_;
    std::vector<Node> nodes_;
};

template <class F>
void BoundsTree::Query(const Bounds& query, F&& visit) const {
    if (nodes_.empty() || !nodes_[0].bounds.Overlaps(query))
        return;
    // Median splits keep the depth at most log2(entries) + 1, so 64 slots can never run out.
    int stack[64];
    int size = 0;
    stack[size++] = 0;
    while (size > 0) {
        const int index = stack[--size];
        const Node& node = nodes_[static_cast<std::size_t>(index)];
        if (node.count > 0) {
            for (int i = node.first; i < node.first + node.count; ++i) {
                const Entry& entry = entries_[static_cast<std::size_t>(i)];
                if (entry.bounds.Overlaps(query))
                    visit(entry.id);
            }
            continue;
        }
        // Children are tested before they are pushed: most of them are not entered.
        for (int child : {index + 1, node.first}) {
            if (nodes_[static_cast<std::size_t>(child)].bounds.Overlaps(query))
                stack[size++] = child;
        }
    }
}

}  // namespace engine
