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

    extents_.clear();
    for (const Entry& entry : entries_) {
        const Vector3 size = entry.bounds.max - entry.bounds.min;
        extents_.push_back(std::max(size.x, size.z));
    }
    auto middle = extents_.begin() + static_cast<std::ptrdiff_t>(extents_.size() / 2);
    std::nth_element(extents_.begin(), middle, extents_.end());
    inverseCellSize_ = 1.0f / std::max(kSmallestCell, 2 * *middle);

    unsorted_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Range range = RangeOf(entries_[i].bounds);
        if (!range.Small()) {
            large_.push_back(static_cast<int>(i));
            continue;
        }
        for (std::int32_t x = range.low.x; x <= range.high.x; ++x) {
            for (std::int32_t z = range.low.z; z <= range.high.z; ++z)
                unsorted_.push_back({{x, z}, static_cast<int>(i)});
        }
    }
    if (unsorted_.empty())
        return;
    // Counting sort into buckets, keeping the order of entries within a bucket.
    const std::size_t buckets = std::bit_ceil(unsorted_.size());
    bucketStart_.assign(buckets + 1, 0);
    for (const Filed& filed : unsorted_)
        ++bucketStart_[BucketOf(filed.cell) + 1];
    for (std::size_t b = 0; b < buckets; ++b)
        bucketStart_[b + 1] += bucketStart_[b];
    filed_.resize(unsorted_.size());
    next_.assign(bucketStart_.begin(), bucketStart_.end() - 1);
    for (const Filed& filed : unsorted_)
        filed_[next_[BucketOf(filed.cell)]++] = filed;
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
