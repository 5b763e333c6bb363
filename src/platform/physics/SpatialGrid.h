#pragma once
// A uniform grid over the ground plane (x and z) that finds overlapping boxes in time linear in
// their number, however large the world grows. Each box is filed under every cell it covers and
// a pair is reported only from the cell holding the low corner of the two boxes' overlap, so
// exactly once. Cells are hashed into buckets filled by one counting sort, without per-cell
// allocations. Boxes that would cover more than kMaxCellsAcross cells along an axis (the ground,
// a long road) are kept aside and tested against every box. The cell size follows the boxes:
// twice the median of their larger horizontal extent.
#include <cstdint>
#include <vector>

#include "platform/physics/Shapes.h"

namespace engine {

class SpatialGrid {
  public:
    struct Entry {
        Bounds bounds;
        int id = 0;
    };

    // Files these entries (finite bounds only), replacing what was filed.
    void Build(const std::vector<Entry>& entries);

    // Calls visit(id) once for every filed entry whose bounds overlap `query`.
    template <class F>
    void Query(const Bounds& query, F&& visit) const;
    // Calls visit(idA, idB) once for every pair of filed entries whose bounds overlap; idA is
    // the one filed first.
    template <class F>
    void ForEachPair(F&& visit) const;

  private:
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
    struct Filed {
        Cell cell;
        int entry = 0;  // index into entries_
    };

    std::int32_t CellOf(float v) const;
    Range RangeOf(const Bounds& bounds) const;
    // The cell that reports the pair: the one of the low corner of their overlap.
    Cell CornerOf(const Bounds& a, const Bounds& b) const;
    std::size_t BucketOf(Cell cell) const;

    float inverseCellSize_ = 1;
    std::vector<Entry> entries_;
    std::vector<int> large_;                  // entries kept out of the cells
    std::vector<Filed> filed_;                // grouped by bucket
    std::vector<std::uint32_t> bucketStart_;  // filed_[bucketStart_[b], bucketStart_[b + 1])
    // Scratch of Build, kept so that the grid rebuilt every step allocates nothing.
    std::vector<float> extents_;
    std::vector<Filed> unsorted_;
    std::vector<std::uint32_t> next_;
};

template <class F>
void SpatialGrid::Query(const Bounds& query, F&& visit) const {
    const Range range = RangeOf(query);
    if (!range.Small()) {
        for (const Entry& entry : entries_) {
            if (entry.bounds.Overlaps(query))
                visit(entry.id);
        }
        return;
    }
    if (!filed_.empty()) {
        for (std::int32_t x = range.low.x; x <= range.high.x; ++x) {
            for (std::int32_t z = range.low.z; z <= range.high.z; ++z) {
                const Cell cell{x, z};
                const std::size_t bucket = BucketOf(cell);
                for (std::uint32_t i = bucketStart_[bucket]; i < bucketStart_[bucket + 1]; ++i) {
                    const Filed& filed = filed_[i];
                    if (!(filed.cell == cell))
                        continue;
                    const Entry& entry = entries_[static_cast<std::size_t>(filed.entry)];
                    if (entry.bounds.Overlaps(query) && CornerOf(entry.bounds, query) == cell)
                        visit(entry.id);
                }
            }
        }
    }
    for (int index : large_) {
        const Entry& entry = entries_[static_cast<std::size_t>(index)];
        if (entry.bounds.Overlaps(query))
            visit(entry.id);
    }
}

template <class F>
void SpatialGrid::ForEachPair(F&& visit) const {
    auto report = [&](int first, int second) {
        const Entry& a = entries_[static_cast<std::size_t>(std::min(first, second))];
        const Entry& b = entries_[static_cast<std::size_t>(std::max(first, second))];
        visit(a.id, b.id);
    };
    for (std::size_t bucket = 0; bucket + 1 < bucketStart_.size(); ++bucket) {
        const std::uint32_t end = bucketStart_[bucket + 1];
        for (std::uint32_t i = bucketStart_[bucket]; i < end; ++i) {
            const Filed& one = filed_[i];
            const Bounds& bounds = entries_[static_cast<std::size_t>(one.entry)].bounds;
            for (std::uint32_t j = i + 1; j < end; ++j) {
                const Filed& two = filed_[j];
                if (!(two.cell == one.cell))
                    continue;
                const Bounds& other = entries_[static_cast<std::size_t>(two.entry)].bounds;
                if (bounds.Overlaps(other) && CornerOf(bounds, other) == one.cell)
                    report(one.entry, two.entry);
            }
        }
    }
    // A large entry meets every other one here; two large ones once.
    for (std::size_t i = 0; i < large_.size(); ++i) {
        const Bounds& bounds = entries_[static_cast<std::size_t>(large_[i])].bounds;
        for (std::size_t other = 0; other < entries_.size(); ++other) {
            const int index = static_cast<int>(other);
            if (index == large_[i])
                continue;
            if (!RangeOf(entries_[other].bounds).Small() && index < large_[i])
                continue;  // the pair of two large ones is reported from the earlier
            if (bounds.Overlaps(entries_[other].bounds))
                report(large_[i], index);
        }
    }
}

}  // namespace engine
