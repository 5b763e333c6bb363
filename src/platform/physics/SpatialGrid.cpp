/*
 * Sorts boxes into the cells of a ground grid and maps cells to buckets. Build picks a cell size,
 * works out the cells each box covers, chooses between one array and hashing, then sorts twice:
 * once for the filing order, once to list each small box under all its cells. ChooseLayout must
 * run before the sorts, because BucketOf reads the layout it sets and SortByBucket relies on the
 * size it gives bucketStart_.
 */
#include "platform/physics/SpatialGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

namespace {
constexpr float kSmallestCell = 0.01f;
// A compact world keeps all its cells in one array when they are at most this many times the
// boxes filed in them (plus a few, for tiny worlds); otherwise the cells are hashed.
constexpr std::int64_t kMaxCellsPerFiled = 4;
constexpr std::int64_t kMinDenseCells = 64;
}  // namespace

void GridCells::Build(const std::vector<Bounds>& bounds) {
    order_.clear();
    filed_.clear();
    bucketStart_.clear();
    smallCount_ = 0;
    if (bounds.empty())
        return;

    extents_.clear();
    for (const Bounds& box : bounds) {
        const Vector3 size = box.max - box.min;
        extents_.push_back(std::max(size.x, size.z));
    }
    // A partial sort is enough for the median: extents 1, 40, 2, 1, 3 put 2 in the middle, so
    // cells are 4 wide and the one huge box has no say. An even count takes the upper of the two
    // middle values.
    auto middle = extents_.begin() + static_cast<std::ptrdiff_t>(extents_.size() / 2);
    std::nth_element(extents_.begin(), middle, extents_.end());
    // The lower limit keeps the division finite when the median box has no horizontal size.
    inverseCellSize_ = 1.0f / std::max(kSmallestCell, 2 * *middle);

    ranges_.clear();
    std::size_t filedCount = 0;
    // Starts inside out, so that the first small box sets both corners.
    Cell low{INT32_MAX, INT32_MAX};
    Cell high{INT32_MIN, INT32_MIN};
    for (const Bounds& box : bounds) {
        const Range range = RangeOf(box);
        ranges_.push_back(range);
        if (!range.Small())
            continue;
        filedCount += static_cast<std::size_t>(range.high.x - range.low.x + 1) *
                      static_cast<std::size_t>(range.high.z - range.low.z + 1);
        low = {std::min(low.x, range.low.x), std::min(low.z, range.low.z)};
        high = {std::max(high.x, range.high.x), std::max(high.z, range.high.z)};
    }
    ChooseLayout(low, high, filedCount);

    // The order: boxes kept in cells by the bucket of their low corner, then the large ones.
    unsorted_.clear();
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        if (ranges_[i].Small())
            unsorted_.push_back({ranges_[i].low, static_cast<std::uint32_t>(i), {}});
    }
    smallCount_ = unsorted_.size();
    if (smallCount_ > 0) {
        // In this pass each small box appears once and `position` still means its index in
        // `bounds`; the box itself is not needed yet, so it is left empty.
        SortByBucket(
            unsorted_, [&](const Filed& f) { return BucketOf(f.cell); }, filed_);
        for (const Filed& f : filed_)
            order_.push_back(f.position);
    }
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        if (!ranges_[i].Small())
            order_.push_back(static_cast<std::uint32_t>(i));
    }
    if (smallCount_ == 0) {
        // ChooseLayout made a bucket even with nothing to file; clearing it brings bucketCount()
        // back to 0.
        bucketStart_.clear();
        return;
    }

    // Each box under every cell it covers, by position within a bucket.
    unsorted_.clear();
    for (std::size_t position = 0; position < smallCount_; ++position) {
        const Range& range = ranges_[order_[position]];
        const Bounds& box = bounds[order_[position]];
        for (std::int32_t z = range.low.z; z <= range.high.z; ++z) {
            for (std::int32_t x = range.low.x; x <= range.high.x; ++x)
                unsorted_.push_back({{x, z}, static_cast<std::uint32_t>(position), box});
        }
    }
    // Overwrites the starts of the first sort. The sort is stable, so positions ascend within a
    // bucket.
    SortByBucket(
        unsorted_, [&](const Filed& f) { return BucketOf(f.cell); }, filed_);
}

void GridCells::ChooseLayout(Cell low, Cell high, std::size_t filedCount) {
    const std::int64_t width = std::int64_t{high.x} - low.x + 1;
    const std::int64_t depth = std::int64_t{high.z} - low.z + 1;
    // Ten filed cells give a budget of 4 * 10 + 64 = 104: a 10 by 10 world is one array, an 11 by
    // 10 one is hashed.
    const std::int64_t budget =
        kMaxCellsPerFiled * static_cast<std::int64_t>(filedCount) + kMinDenseCells;
    // Compared one side at a time first, so that the product cannot overflow.
    compact_ = filedCount > 0 && width <= budget && depth <= budget && width * depth <= budget;
    std::size_t buckets = 0;
    if (compact_) {
        origin_ = low;
        width_ = width;
        depth_ = depth;
        buckets = static_cast<std::size_t>(width * depth);
    } else {
        // A power of two lets a mask replace the remainder: 100 filed cells give 128 buckets and
        // the mask 127.
        buckets = std::bit_ceil(std::max<std::size_t>(filedCount, 1));
        hashMask_ = buckets - 1;
    }
    bucketStart_.assign(buckets + 1, 0);
}

template <class Item, class Key>
void GridCells::SortByBucket(const std::vector<Item>& items, Key&& bucketOf,
                             std::vector<Item>& out) {
    // Counts go one slot late, so that summing turns them into starts: counts 2, 0, 3 are stored
    // as 0, 2, 0, 3 and become 0, 2, 2, 5. The extra last slot is the end of the last bucket.
    std::fill(bucketStart_.begin(), bucketStart_.end(), 0);
    for (const Item& item : items)
        ++bucketStart_[bucketOf(item) + 1];
    for (std::size_t b = 0; b + 1 < bucketStart_.size(); ++b)
        bucketStart_[b + 1] += bucketStart_[b];
    out.resize(items.size());
    // The write positions advance in a copy, which leaves the starts intact for readers.
    next_.assign(bucketStart_.begin(), bucketStart_.end() - 1);
    for (const Item& item : items)
        out[next_[bucketOf(item)]++] = item;
}

void GridCells::Prefetch(const Bounds& query) const {
    if (smallCount_ == 0)
        return;
    const Range range = RangeOf(query);
    // A query this wide walks the entries instead of the cells, so there is nothing to fetch.
    if (!range.Small())
        return;
    // The first lines of each row's cells: a row's cells lie together in a compact world.
    for (std::int32_t z = range.low.z; z <= range.high.z; ++z) {
        const std::size_t bucket = BucketOf({range.low.x, z});
        if (bucket == kNoBucket)
            continue;
        const Filed* first = filed_.data() + bucketStart_[bucket];
        __builtin_prefetch(first);
        __builtin_prefetch(first + 2);
    }
}

std::size_t GridCells::BucketOf(Cell cell) const {
    if (compact_) {
        const std::int64_t x = std::int64_t{cell.x} - origin_.x;
        const std::int64_t z = std::int64_t{cell.z} - origin_.z;
        if (x < 0 || z < 0 || x >= width_ || z >= depth_)
            return kNoBucket;
        return static_cast<std::size_t>(z * width_ + x);
    }
    // Unsigned arithmetic wraps, so negative cells hash too. Different cells can share a bucket,
    // which is why readers compare the filed cell as well.
    const auto x = static_cast<std::uint32_t>(cell.x);
    const auto z = static_cast<std::uint32_t>(cell.z);
    const std::uint32_t hash = (x * 73856093u) ^ (z * 19349663u);
    return hash & hashMask_;
}

}  // namespace engine
