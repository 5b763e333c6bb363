#pragma once
// Memory for many small blocks of a few sizes. Blocks are grouped by size class (multiples of
// kGranule up to kLargest) and carved from chunks of their class, and a freed block waits for the
// next block of its class. Scene objects and components come from here (see Object): objects of
// one kind made together then lie together instead of between their names and lists, so a pass
// over many of them (every body's transform, every destroyed behaviour) touches few cache lines.
// Not thread-safe: like the object table, it belongs to the thread that runs the engine.
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class SizeClassPool {
  public:
    static constexpr std::size_t kGranule = 16;
    static constexpr std::size_t kLargest = 512;
    static constexpr std::size_t kChunkBytes = 64 * 1024;

    SizeClassPool() = default;
    SizeClassPool(const SizeClassPool&) = delete;
    SizeClassPool& operator=(const SizeClassPool&) = delete;

    // A block of at least `size` bytes, aligned to kGranule; larger sizes than kLargest come
    // from the global allocator.
    void* Allocate(std::size_t size);
    // Gives back a block from Allocate with the same size.
    void Free(void* block, std::size_t size) noexcept;

  private:
    struct FreeBlock {
        FreeBlock* next;
    };
    struct SizeClass {
        FreeBlock* free = nullptr;
        std::byte* next = nullptr;  // the unused rest of the class's last chunk
        std::byte* end = nullptr;
    };
    struct ChunkDelete {
        void operator()(std::byte* chunk) const noexcept;
    };

    std::array<SizeClass, kLargest / kGranule> classes_{};
    std::vector<std::unique_ptr<std::byte, ChunkDelete>> chunks_;
};

}  // namespace engine
