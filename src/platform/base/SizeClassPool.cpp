/*
 * Serves small blocks from per-size free lists backed by large chunks, and passes sizes above
 * kLargest to the global allocator. Freed blocks return to their list, not to the system.
 */
#include "platform/base/SizeClassPool.h"

#include <new>

namespace engine {

namespace {
// Chunks start on a cache line, so blocks of a line's size each fill exactly one.
constexpr std::align_val_t kChunkAlignment{64};
}  // namespace

void* SizeClassPool::Allocate(std::size_t size) {
    if (size == 0)
        size = 1;
    if (size > kLargest)
        return ::operator new(size);
    // Sizes from 1 to kGranule share class 0, and kGranule + 1 is the first size in class 1.
    SizeClass& sizeClass = classes_[(size - 1) / kGranule];
    if (FreeBlock* block = sizeClass.free) {
        sizeClass.free = block->next;
        return block;
    }
    const std::size_t blockBytes = ((size - 1) / kGranule + 1) * kGranule;
    if (sizeClass.next == nullptr ||
        static_cast<std::size_t>(sizeClass.end - sizeClass.next) < blockBytes) {
        // Reserving first means emplace_back cannot throw and leak the new chunk.
        chunks_.reserve(chunks_.size() + 1);
        auto* chunk = static_cast<std::byte*>(::operator new(kChunkBytes, kChunkAlignment));
        chunks_.emplace_back(chunk);
        sizeClass.next = chunk;
        sizeClass.end = chunk + kChunkBytes;
    }
    void* block = sizeClass.next;
    sizeClass.next += blockBytes;
    return block;
}

void SizeClassPool::Free(void* block, std::size_t size) noexcept {
    if (!block)
        return;
    if (size == 0)
        size = 1;
    if (size > kLargest) {
        ::operator delete(block);
        return;
    }
    // The size must match the one allocated, or the block joins the wrong list. The link is
    // written into the freed block itself, overwriting its start.
    SizeClass& sizeClass = classes_[(size - 1) / kGranule];
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = sizeClass.free;
    sizeClass.free = freed;
}

void SizeClassPool::ChunkDelete::operator()(std::byte* chunk) const noexcept {
    ::operator delete(chunk, kChunkAlignment);
}

}  // namespace engine
