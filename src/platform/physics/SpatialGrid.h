#pragma once
// A uniform grid over the ground plane (x and z) that finds overlapping boxes in time linear in
// their number, however large the world grows. Each box is filed under every cell it covers and
// a pair is reported only from the cell holding the low corner of the two boxes' overlap, so
// exactly once. The cell size follows the boxes: twice the median of their larger horizontal
// extent. Boxes that would cover more than kMaxCellsAcross cells along an axis (the ground, a
// long road) are kept aside and tested against every box.
//
// The grid keeps a copy of each entry, in the order of the cell of its low corner: the cells of
// a compact world are one array, row by row, so boxes near each other in the world lie near
// each other in memory, and walking entries() while querying another grid for each stays in the
// caches however large the world is. A world too sparse for one array (a box far out) hashes its
// cells into buckets instead. Both orders are made by counting sorts, without per-cell
// allocations.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/physics/Shapes.h"

namespace engine {

// The cells, buckets and filing order of a grid, whatever its entries carry.
class GridCells {
  public:
    static constexpr int kMaxCellsAcross = 8;
    struct Cell {
        std::int32_t x = 0, z = 0;
        bool operator==(const Cell&) const = default;
    };
    struct Range {
        Cell low, high;
        bool Small() const {
            return high.x - low.x < kMaxCellsAcross && high.z - low.z < kMaxCellsAcross;
        }
    };
    // A box under one cell, with its bounds at hand: a query tests them without reaching for
    // the entry.
    struct Filed {
        Cell cell;
        std::uint32_t position = 0;  // into the entries in filing order
        Bounds bounds;
    };
    static constexpr std::size_t kNoBucket = ~std::size_t{0};

    // Files boxes (finite bounds only). Afterwards order()[p] is the index, among `bounds`, of
    // the box at position p: the boxes kept in cells first, by the bucket of their low corner's
    // cell, then the large ones.
    void Build(const std::vector<Bounds>& bounds);

    const std::vector<std::uint32_t>& order() const { return order_; }
    std::size_t smallCount() const { return smallCount_; }
    Range RangeOf(const Bounds& bounds) const {
        return {{CellOf(bounds.min.x), CellOf(bounds.min.z)},
                {CellOf(bounds.max.x), CellOf(bounds.max.z)}};
    }
    // The cell that reports a pair: the one of the low corner of their overlap.
    Cell CornerOf(const Bounds& a, const Bounds& b) const {
        return {CellOf(std::max(a.min.x, b.min.x)), CellOf(std::max(a.min.z, b.min.z))};
    }
    // kNoBucket for a cell outside the array of a compact world, where nothing is filed.
    std::size_t BucketOf(Cell cell) const;
    std::size_t bucketCount() const { return bucketStart_.empty() ? 0 : bucketStart_.size() - 1; }
    // The cells are one array (not hashed).
    bool compact() const { return compact_; }
    // The boxes filed in a bucket: filed()[bucketStart(b), bucketStart(b + 1)), by position.
    std::uint32_t bucketStart(std::size_t bucket) const { return bucketStart_[bucket]; }
    const std::vector<Filed>& filed() const { return filed_; }
    // See SpatialGrid::Prefetch.
    void Prefetch(const Bounds& query) const;

  private:
    // Cells beyond this from the origin are folded onto the last one: far-away boxes stay
    // correct, only slower, and no coordinate overflows.
    static constexpr double kCellLimit = 1 << 20;
    // The floor of v in cells, without a call to floor: every query and filing asks it four times.
    std::int32_t CellOf(float v) const {
        const double scaled =
            std::clamp(static_cast<double>(v) * inverseCellSize_, -kCellLimit, kCellLimit);
        const auto truncated = static_cast<std::int32_t>(scaled);
        return truncated - (scaled < truncated ? 1 : 0);
    }
    void ChooseLayout(Cell low, Cell high, std::size_t filedCount);
    // Counting sort of `items` by bucket into `out`, keeping their order within a bucket.
    template <class Item, class Key>
    void SortByBucket(const std::vector<Item>& items, Key&& bucketOf, std::vector<Item>& out);

    float inverseCellSize_ = 1;
    bool compact_ = false;
    Cell origin_;               // compact world: the cell of bucket 0
    std::int64_t width_ = 0;    // compact world: cells along x
    std::int64_t depth_ = 0;    // compact world: cells along z
    std::size_t hashMask_ = 0;  // sparse world: buckets - 1
    std::vector<std::uint32_t> order_;
    std::size_t smallCount_ = 0;
    std::vector<Filed> filed_;
    std::vector<std::uint32_t> bucketStart_;
    // Scratch of Build, kept so that a grid rebuilt every step allocates nothing.
    std::vector<float> extents_;
    std::vector<Range> ranges_;
    std::vector<Filed> unsorted_;
    std::vector<std::uint32_t> next_;
};

template <class T>
class SpatialGrid {
  public:
    struct Entry {
        Bounds bounds;
        T value;
    };

    // Files these entries (finite bounds only), replacing what was filed.
    void Build(const std::vector<Entry>& entries);
    // The filed entries, in filing order: near each other in the world, near in memory.
    const std::vector<Entry>& entries() const { return entries_; }
    bool compact() const { return cells_.compact(); }

    // Calls visit(value) once for every filed entry whose bounds overlap `query`.
    template <class F>
    void Query(const Bounds& query, F&& visit) const;
    // Asks the caches for the cells a Query over `query` reads first. A caller that knows its
    // next queries calls this a few ahead: in a large world their cells are rarely cached.
    void Prefetch(const Bounds& query) const { cells_.Prefetch(query); }
    // Calls visit(valueA, valueB) once for every pair of filed entries whose bounds overlap; A
    // is the one given to Build first.
    template <class F>
    void ForEachPair(F&& visit) const;

  private:
    GridCells cells_;
    std::vector<Entry> entries_;
    std::vector<Bounds> bounds_;  // scratch of Build
};

template <class T>
void SpatialGrid<T>::Build(const std::vector<Entry>& entries) {
    bounds_.clear();
    for (const Entry& entry : entries)
        bounds_.push_back(entry.bounds);
    cells_.Build(bounds_);
    entries_.clear();
    for (std::uint32_t index : cells_.order())
        entries_.push_back(entries[index]);
}

template <class T>
template <class F>
void SpatialGrid<T>::Query(const Bounds& query, F&& visit) const {
    const GridCells::Range range = cells_.RangeOf(query);
    const std::size_t small = cells_.smallCount();
    if (!range.Small()) {
        for (const Entry& entry : entries_) {
            if (entry.bounds.Overlaps(query))
                visit(entry.value);
        }
        return;
    }
    if (small > 0) {
        // Row by row, as the cells lie in memory.
        for (std::int32_t z = range.low.z; z <= range.high.z; ++z) {
            for (std::int32_t x = range.low.x; x <= range.high.x; ++x) {
                const GridCells::Cell cell{x, z};
                const std::size_t bucket = cells_.BucketOf(cell);
                if (bucket == GridCells::kNoBucket)
                    continue;
                const std::uint32_t end = cells_.bucketStart(bucket + 1);
                for (std::uint32_t i = cells_.bucketStart(bucket); i < end; ++i) {
                    const GridCells::Filed& filed = cells_.filed()[i];
                    if (filed.cell == cell && filed.bounds.Overlaps(query) &&
                        cells_.CornerOf(filed.bounds, query) == cell)
                        visit(entries_[filed.position].value);
                }
            }
        }
    }
    for (std::size_t position = small; position < entries_.size(); ++position) {
        if (entries_[position].bounds.Overlaps(query))
            visit(entries_[position].value);
    }
}

template <class T>
template <class F>
void SpatialGrid<T>::ForEachPair(F&& visit) const {
    const std::vector<std::uint32_t>& order = cells_.order();
    auto report = [&](std::size_t one, std::size_t two) {
        if (order[one] < order[two]) {
            visit(entries_[one].value, entries_[two].value);
        } else {
            visit(entries_[two].value, entries_[one].value);
        }
    };
    const std::vector<GridCells::Filed>& filed = cells_.filed();
    for (std::size_t bucket = 0; bucket < cells_.bucketCount(); ++bucket) {
        const std::uint32_t end = cells_.bucketStart(bucket + 1);
        for (std::uint32_t i = cells_.bucketStart(bucket); i < end; ++i) {
            const GridCells::Filed& one = filed[i];
            for (std::uint32_t j = i + 1; j < end; ++j) {
                const GridCells::Filed& two = filed[j];
                if (two.cell == one.cell && one.bounds.Overlaps(two.bounds) &&
                    cells_.CornerOf(one.bounds, two.bounds) == one.cell)
                    report(one.position, two.position);
            }
        }
    }
    // A large entry meets every other one here; two large ones once, from the earlier.
    const std::size_t small = cells_.smallCount();
    for (std::size_t large = small; large < entries_.size(); ++large) {
        const Bounds& bounds = entries_[large].bounds;
        for (std::size_t other = 0; other < entries_.size(); ++other) {
            if (other == large || (other >= small && other < large))
                continue;
            if (bounds.Overlaps(entries_[other].bounds))
                report(large, other);
        }
    }
}

}  // namespace engine
