/*
 * Plans drives over the road links and shifts the resulting points into a lane. Route() snaps the
 * vehicle and the target to their nearest links, then searches for the shortest way from the node
 * ahead of the vehicle to the target's link. Lane() is a separate static step that uses no graph
 * data, so a caller can apply it to any list of points. Distances and directions are measured on
 * the ground plane, while the returned points keep their own heights.
 */
#include "platform/vehiclekit/RoadGraph.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/InstanceSlot.h"

namespace engine {

namespace {

Vector3 Flat(Vector3 v) {
    return {v.x, 0, v.z};
}

// Points that coincide on the ground have no direction; the fallback to forward avoids a division
// by zero.
Vector3 FlatUnit(Vector3 v) {
    v = Flat(v);
    const float length = v.Magnitude();
    return length > 1e-6f ? v / length : Vector3::forward();
}

// To the right of a heading on the ground (y up, positive turns go from +z towards +x).
Vector3 RightOf(Vector3 heading) {
    return {heading.z, 0, -heading.x};
}

}  // namespace

void RoadGraph::Link::Describe(Fields<Link>& f) {
    f.Add("from", &Link::from).Add("to", &Link::to);
}

void RoadGraph::Describe(Fields<RoadGraph>& f) {
    f.Add("nodes", &RoadGraph::nodes).Add("links", &RoadGraph::links);
}

RoadGraph* RoadGraph::Instance(Engine& engine) {
    return InstanceSlot<RoadGraph>::Find(engine);
}

void RoadGraph::Awake() {
    InstanceSlot<RoadGraph>::Claim(*this);
}

// Projects the point onto each link and keeps the closest; on a tie the earlier link wins. When it
// returns -1, `along` is left untouched.
int RoadGraph::NearestLink(Vector3 point, float* along) const {
    int best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    const int count = static_cast<int>(nodes.size());
    for (std::size_t i = 0; i < links.size(); ++i) {
        const Link& link = links[i];
        // Links are plain indices filled from data, so one that points outside `nodes` is skipped
        // here and again when Route() builds its neighbour lists.
        if (link.from < 0 || link.to < 0 || link.from >= count || link.to >= count)
            continue;
        const Vector3 a = Flat(nodes[static_cast<std::size_t>(link.from)]);
        const Vector3 b = Flat(nodes[static_cast<std::size_t>(link.to)]);
        const Vector3 ab = b - a;
        const float length2 = ab.SqrMagnitude();
        // The clamp keeps the projection on the link, and a link of zero length counts as its
        // start. For a link from (0,0,0) to (10,0,0) and the point (4,0,3), t is 40 / 100 = 0.4
        // and the distance 3.
        const float t =
            length2 > 0 ? std::clamp(Vector3::Dot(Flat(point) - a, ab) / length2, 0.0f, 1.0f) : 0;
        const float distance = (Flat(point) - (a + ab * t)).Magnitude();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
            *along = t;
        }
    }
    return best;
}

std::vector<Vector3> RoadGraph::Route(Vector3 position, Vector3 heading, Vector3 target) const {
    float startAlong = 0;
    float endAlong = 0;
    const int startLink = NearestLink(position, &startAlong);
    const int endLink = NearestLink(target, &endAlong);
    if (startLink < 0 || endLink < 0)
        return {target};
    const Link& start = links[static_cast<std::size_t>(startLink)];
    const Link& end = links[static_cast<std::size_t>(endLink)];
    const Vector3 startDirection = Flat(nodes[static_cast<std::size_t>(start.to)] -
                                        nodes[static_cast<std::size_t>(start.from)]);
    // A vehicle standing square across the road gives a dot product of 0 and counts as facing
    // forward.
    const bool forward = Vector3::Dot(startDirection, Flat(heading)) >= 0;
    // Straight on along the same road.
    if (startLink == endLink && (forward ? endAlong >= startAlong : endAlong <= startAlong))
        return {target};

    // Dijkstra over (node, node we came from), so that no road is driven back the way it came.
    const int count = static_cast<int>(nodes.size());
    std::vector<std::vector<int>> next(static_cast<std::size_t>(count));
    for (const Link& link : links) {
        if (link.from < 0 || link.to < 0 || link.from >= count || link.to >= count)
            continue;
        // Links are entered both ways: a road can be driven in either direction.
        next[static_cast<std::size_t>(link.from)].push_back(link.to);
        next[static_cast<std::size_t>(link.to)].push_back(link.from);
    }
    // Packs the pair into one index; the + 1 leaves room for a `from` of -1. With 4 nodes, node 2
    // reached from node 1 is 2 * 5 + 2 = 12, and decoding gives 12 / 5 = 2 and 12 % 5 - 1 = 1.
    auto state = [count](int node, int from) { return node * (count + 1) + (from + 1); };
    // The tables grow with the square of the node count and are allocated anew for each search.
    const std::size_t states =
        static_cast<std::size_t>(count) * static_cast<std::size_t>(count + 1);
    std::vector<float> cost(states, std::numeric_limits<float>::max());
    std::vector<int> back(states, -1);
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const int first = forward ? start.to : start.from;
    // Recording the node behind as the one we came from bars a turn back at the very first node.
    const int behind = forward ? start.from : start.to;
    const int s0 = state(first, behind);
    cost[static_cast<std::size_t>(s0)] =
        (Flat(nodes[static_cast<std::size_t>(first)]) - Flat(position)).Magnitude();
    open.push({cost[static_cast<std::size_t>(s0)], s0});
    int bestEnd = -1;
    float bestTotal = std::numeric_limits<float>::max();
    while (!open.empty()) {
        auto [c, s] = open.top();
        open.pop();
        // Improved states are pushed again rather than updated in the queue, so an outdated,
        // dearer entry is dropped here.
        if (c > cost[static_cast<std::size_t>(s)])
            continue;
        const int node = s / (count + 1);
        const int from = s % (count + 1) - 1;
        // Onto the target's road from this node, unless that is the road we came along.
        if (node == end.from || node == end.to) {
            const int other = node == end.from ? end.to : end.from;
            if (other != from) {
                const float total =
                    c + (Flat(target) - Flat(nodes[static_cast<std::size_t>(node)])).Magnitude();
                // The search goes on after the first hit, because the last leg differs per node:
                // reaching one end at cost 10 with 50 left loses to the other at cost 20 with 5
                // left.
                if (total < bestTotal) {
                    bestTotal = total;
                    bestEnd = s;
                }
            }
        }
        for (int to : next[static_cast<std::size_t>(node)]) {
            if (to == from)
                continue;
            const int t = state(to, node);
            const float nc = c + (Flat(nodes[static_cast<std::size_t>(to)]) -
                                  Flat(nodes[static_cast<std::size_t>(node)]))
                                     .Magnitude();
            if (nc < cost[static_cast<std::size_t>(t)]) {
                cost[static_cast<std::size_t>(t)] = nc;
                back[static_cast<std::size_t>(t)] = s;
                open.push({nc, t});
            }
        }
    }
    if (bestEnd < 0)
        return {target};
    std::vector<Vector3> route{target};
    // The chain ends at the first state, whose back entry stays -1 since no path returns to it
    // more cheaply. Nodes are collected from the target backwards, hence the reversal.
    for (int s = bestEnd; s >= 0; s = back[static_cast<std::size_t>(s)])
        route.push_back(nodes[static_cast<std::size_t>(s / (count + 1))]);
    std::reverse(route.begin(), route.end());
    return route;
}

std::vector<Vector3> RoadGraph::Lane(Vector3 start, const std::vector<Vector3>& points,
                                     float offset) {
    std::vector<Vector3> lane;
    lane.reserve(points.size());
    Vector3 previous = start;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector3 in = FlatUnit(points[i] - previous);
        const Vector3 out = i + 1 < points.size() ? FlatUnit(points[i + 1] - points[i]) : in;
        // For unit vectors the sum has length 2 on a straight and about 1.41 at a right angle.
        // With an offset of 3 the shift below is then 3 or about 4.24; the 0.5 limit caps it at 4
        // times the offset.
        Vector3 side = RightOf(in) + RightOf(out);
        const float length = side.Magnitude();
        // A corner's lane point sits where the two lanes meet; a reversal keeps the way in.
        side = length > 0.5f ? side / length * (offset * 2.0f / length) : RightOf(in) * offset;
        lane.push_back(points[i] + side);
        // The unshifted point, so that directions follow the road and not the lane.
        previous = points[i];
    }
    return lane;
}

}  // namespace engine
