#include "platform/physics/SpatialGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

namespace {
// Cells beyond this from the origin are folded onto the last one: far-away boxes stay correct,
// only slower, and no coordinate overflows.
constexpr double kCellLimit = 1 << 20;
constexpr float kSmallestCell = 0.01f;
}  // namespace

void SpatialGrid::Build(const std::vector<Entry>& entries) {
    entries_ = entries;
    large_.clear();
    filed_.clear();
    bucketStart_.clear();
    if (entries_.empty())
        return;

    std::vector<float> extents;
    extents.reserve(entries_.size());
    for (const Entry& entry : entries_) {
        const Vector3 size = entry.bounds.max - entry.bounds.min;
        extents.push_back(std::max(size.x, size.z));
    }
    auto middle = extents.begin() + static_cast<std::ptrdiff_t>(extents.size() / 2);
    std::nth_element(extents.begin(), middle, extents.end());
    inverseCellSize_ = 1.0f / std::max(kSmallestCell, 2 * *middle);

    std::vector<Filed> unsorted;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Range range = RangeOf(entries_[i].bounds);
        if (!range.Small()) {
            large_.push_back(static_cast<int>(i));
            continue;
        }
        for (std::int32_t x = range.low.x; x <= range.high.x; ++x) {
            for (std::int32_t z = range.low.z; z <= range.high.z; ++z)
                unsorted.push_back({{x, z}, static_cast<int>(i)});
        }
    }
    if (unsorted.empty())
        return;
    // Counting sort into buckets, keeping the order of entries within a bucket.
    const std::size_t buckets = std::bit_ceil(unsorted.size());
    bucketStart_.assign(buckets + 1, 0);
    for (const Filed& filed : unsorted)
        ++bucketStart_[BucketOf(filed.cell) + 1];
    for (std::size_t b = 0; b < buckets; ++b)
        bucketStart_[b + 1] += bucketStart_[b];
    filed_.resize(unsorted.size());
    std::vector<std::uint32_t> next(bucketStart_.begin(), bucketStart_.end() - 1);
    for (const Filed& filed : unsorted)
        filed_[next[BucketOf(filed.cell)]++] = filed;
}

std::int32_t SpatialGrid::CellOf(float v) const {
    const double cell = std::floor(static_cast<double>(v) * inverseCellSize_);
    return static_cast<std::int32_t>(std::clamp(cell, -kCellLimit, kCellLimit));
}

SpatialGrid::Range SpatialGrid::RangeOf(const Bounds& bounds) const {
    return {{CellOf(bounds.min.x), CellOf(bounds.min.z)},
            {CellOf(bounds.max.x), CellOf(bounds.max.z)}};
}

SpatialGrid::Cell SpatialGrid::CornerOf(const Bounds& a, const Bounds& b) const {
    return {CellOf(std::max(a.min.x, b.min.x)), CellOf(std::max(a.min.z, b.min.z))};
}

std::size_t SpatialGrid::BucketOf(Cell cell) const {
    const auto x = static_cast<std::uint32_t>(cell.x);
    const auto z = static_cast<std::uint32_t>(cell.z);
    const std::uint32_t hash = (x * 73856093u) ^ (z * 19349663u);
    return hash & (bucketStart_.size() - 2);
}

}  // namespace engine
