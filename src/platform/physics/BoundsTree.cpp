/*
 * Builds a binary tree over a private copy of the entries, reordering that copy so that each node
 * covers one contiguous range. BuildNode() measures its range, then either leaves it as a leaf or
 * splits it in two and recurses. Nodes are stored parent first, then the left subtree, then the
 * right, an order Query() depends on.
 */
#include "platform/physics/BoundsTree.h"

#include <algorithm>

namespace engine {

namespace {
float Along(Vector3 v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}
}  // namespace

void BoundsTree::Build(const std::vector<Entry>& entries) {
    entries_.assign(entries.begin(), entries.end());
    nodes_.clear();
    if (entries_.empty())
        return;
    nodes_.reserve(entries_.size() / 2 + 1);
    BuildNode(0, static_cast<int>(entries_.size()));
}

int BoundsTree::BuildNode(int first, int count) {
    auto begin = entries_.begin() + first;
    auto end = begin + count;
    Bounds bounds = begin->bounds;
    Bounds centers{begin->bounds.Center(), begin->bounds.Center()};
    for (auto it = begin; it != end; ++it) {
        Vector3 c = it->bounds.Center();
        bounds.min = {std::min(bounds.min.x, it->bounds.min.x),
                      std::min(bounds.min.y, it->bounds.min.y),
                      std::min(bounds.min.z, it->bounds.min.z)};
        bounds.max = {std::max(bounds.max.x, it->bounds.max.x),
                      std::max(bounds.max.y, it->bounds.max.y),
                      std::max(bounds.max.z, it->bounds.max.z)};
        centers.min = {std::min(centers.min.x, c.x), std::min(centers.min.y, c.y),
                       std::min(centers.min.z, c.z)};
        centers.max = {std::max(centers.max.x, c.x), std::max(centers.max.y, c.y),
                       std::max(centers.max.z, c.z)};
    }
    // Kept as an index because the recursive calls push nodes and may move the vector's storage.
    int index = static_cast<int>(nodes_.size());
    nodes_.push_back({bounds, first, count});
    if (count <= kLeafSize)
        return index;

    Vector3 spread = centers.max - centers.min;
    int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
    // Halving by count ends the recursion even when all centres coincide. Ten entries split into 5
    // and 5, then each five into leaves of 2 and 3.
    int half = count / 2;
    std::nth_element(begin, begin + half, end, [axis](const Entry& a, const Entry& b) {
        return Along(a.bounds.Center(), axis) < Along(b.bounds.Center(), axis);
    });
    nodes_[static_cast<std::size_t>(index)].count = 0;
    // The left child must be built first, so that it lands at index + 1. With ten entries the root
    // is 0, its left child 1 and its right child 4.
    BuildNode(first, half);
    int right = BuildNode(first + half, count - half);
    nodes_[static_cast<std::size_t>(index)].first = right;
    return index;
}

}  // namespace engine
