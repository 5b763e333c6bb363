#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "platform/base/SizeClassPool.h"

using engine::SizeClassPool;

namespace {

// Blocks of every size class and beyond, kept, written over and freed in turns: none may overlap
// another live block, each keeps what was written into it, and a freed block serves the next
// request of its class.
TEST(SizeClassPool, HandsOutSeparateBlocksAndReusesFreedOnesByClass) {
    SizeClassPool pool;
    struct Block {
        unsigned char* at;
        std::size_t size;
    };
    std::vector<Block> live;
    for (std::size_t round = 0; round < 3; ++round) {
        for (std::size_t size = 1; size <= SizeClassPool::kLargest + 64; size += 7) {
            // Enough of one size to need more than one chunk.
            const std::size_t count = size == 57 ? 2 * SizeClassPool::kChunkBytes / 64 : 2;
            for (std::size_t i = 0; i < count; ++i) {
                auto* at = static_cast<unsigned char*>(pool.Allocate(size));
                ASSERT_EQ(reinterpret_cast<std::uintptr_t>(at) % SizeClassPool::kGranule, 0u);
                std::memset(at, static_cast<int>(live.size() % 251), size);
                live.push_back({at, size});
            }
        }
        std::set<std::pair<std::uintptr_t, std::uintptr_t>> spans;
        for (std::size_t i = 0; i < live.size(); ++i) {
            const auto begin = reinterpret_cast<std::uintptr_t>(live[i].at);
            spans.insert({begin, begin + live[i].size});
            for (std::size_t b = 0; b < live[i].size; ++b)
                ASSERT_EQ(live[i].at[b], i % 251) << "block " << i << " was written over";
        }
        std::uintptr_t end = 0;
        for (const auto& [begin, blockEnd] : spans) {
            EXPECT_GE(begin, end) << "two live blocks overlap";
            end = blockEnd;
        }
        // Free every other block; the next round's blocks of those classes take their places.
        std::vector<Block> kept;
        for (std::size_t i = 0; i < live.size(); ++i) {
            if (i % 2 == 0) {
                pool.Free(live[i].at, live[i].size);
            } else {
                kept.push_back(live[i]);
            }
        }
        live = kept;
        for (std::size_t i = 0; i < live.size(); ++i)
            std::memset(live[i].at, static_cast<int>(i % 251), live[i].size);
    }
    void* freed = pool.Allocate(40);
    pool.Free(freed, 40);
    EXPECT_EQ(pool.Allocate(33), freed) << "a freed block serves the next request of its class";
    for (const Block& block : live)
        pool.Free(block.at, block.size);
}

}  // namespace
