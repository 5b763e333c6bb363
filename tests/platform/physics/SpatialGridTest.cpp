/*
 * Checks the grid against brute force: a seeded mix of boxes is filed with Build, then the pairs
 * and query results are compared with those found by testing the boxes directly with
 * Bounds::Overlaps. The same test runs for a compact and a sparse world, so both ways of filing
 * the boxes must give the same answers. Results are gathered in multisets, so a pair or box
 * reported twice fails just as a missed one does.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>

#include "platform/physics/SpatialGrid.h"

using engine::Bounds;
using engine::Vector3;
using SpatialGrid = engine::SpatialGrid<int>;

namespace {

using Pairs = std::multiset<std::pair<int, int>>;

// Boxes of every kind the grid files differently: many small ones, some spanning several cells,
// a few wider than the grid keeps in cells (ground plates), points and boxes on one spot; with
// `farOut`, also boxes far out and one at the edge of what a float holds, which make the world
// too sparse for one array of cells.
std::vector<SpatialGrid::Entry> MixedBoxes(bool farOut) {
    std::mt19937 random(3);
    auto uniform = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    std::vector<SpatialGrid::Entry> entries;
    auto add = [&](Vector3 min, Vector3 size) {
        // Values start at 100 and follow the order of adding, so a grid that hands back an index
        // instead of the stored value fails.
        entries.push_back({{min, min + size}, 100 + static_cast<int>(entries.size())});
    };
    const float spread = farOut ? 100 : 30;
    for (int i = 0; i < 400; ++i) {
        // Every tenth box is wide, and every third is three times as deep, so one with i = 30 can
        // reach 180 along z.
        const float side = i % 10 == 0 ? uniform(5, 60) : uniform(0.1f, 4);
        add({uniform(-spread, spread), uniform(-2, 2), uniform(-spread, spread)},
            {side, uniform(0.1f, 3), i % 3 == 0 ? side * 3 : side});
    }
    add({-150, -1, -150}, {300, 1, 300});
    add({-150, -1, 20}, {300, 1, 5});
    for (int i = 0; i < 3; ++i)
        add({7, 0, 7}, {0, 0, 0});
    if (farOut) {
        add({1e7f, 0, 1e7f}, {2, 2, 2});
        add({1e7f + 1, 0, 1e7f + 1}, {2, 2, 2});
        // Adding 1 to -3e38 is lost to rounding, so this box has no width in x.
        add({-3e38f, 0, -1}, {1, 1, 1});
    }
    return entries;
}

class SpatialGridLayouts : public ::testing::TestWithParam<bool> {};

TEST_P(SpatialGridLayouts, FindsEachOverlappingPairOnceAndEachOverlapOfAQuery) {
    const auto entries = MixedBoxes(GetParam());
    SpatialGrid grid;
    grid.Build(entries);
    EXPECT_EQ(grid.compact(), !GetParam()) << "the boxes should be filed in the other layout";

    Pairs expected;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            // The earlier entry comes first in a pair, so ForEachPair must also pass the lower
            // value first to match.
            if (entries[i].bounds.Overlaps(entries[j].bounds))
                expected.insert({entries[i].value, entries[j].value});
        }
    }
    Pairs found;
    grid.ForEachPair([&](int a, int b) { found.insert({a, b}); });
    EXPECT_EQ(found, expected);
    // Guards against a comparison of nearly empty sets: 405 compact entries need more than 202
    // pairs.
    EXPECT_GT(expected.size(), entries.size() / 2) << "the boxes should overlap often";

    // Floats near 1e7 are 1 apart, so both x corners of the fifth query round to 10000002.
    const std::vector<Bounds> queries = {
        {{-1, -1, -1}, {1, 1, 1}},
        {{-100, 0, 10}, {100, 0.5f, 12}},
        {{-1e6f, -1e6f, -1e6f}, {1e6f, 1e6f, 1e6f}},
        {{7, 0, 7}, {7, 0, 7}},
        {{1e7f + 1.5f, 1, 1e7f + 1.5f}, {1e7f + 1.6f, 1, 1e7f + 1.6f}},
        {{500, 0, 500}, {501, 1, 501}}};
    for (const Bounds& query : queries) {
        std::multiset<int> want;
        for (const auto& entry : entries) {
            if (entry.bounds.Overlaps(query))
                want.insert(entry.value);
        }
        std::multiset<int> got;
        grid.Query(query, [&](int id) { got.insert(id); });
        EXPECT_EQ(got, want) << "query from " << query.min.x << " to " << query.max.x;
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, SpatialGridLayouts, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sparse" : "Compact"; });

TEST(SpatialGrid, AnEmptyGridFindsNothing) {
    SpatialGrid grid;
    grid.Build({});
    int calls = 0;
    grid.ForEachPair([&](int, int) { ++calls; });
    grid.Query({{-1, -1, -1}, {1, 1, 1}}, [&](int) { ++calls; });
    EXPECT_EQ(calls, 0);
}

}  // namespace
