/*
 * Replaces the process's allocation functions with wrappers that pass each call on to glibc and,
 * while counting is on, keep a running level, its peak and the largest request in atomics that all
 * threads share. Noted() books a block in and Forgotten() books it out; Start() and Stop() open
 * and close the measured stretch. Under AddressSanitizer only stubs are built, and the allocation
 * functions are left alone.
 */
#include "HeapCounter.h"

#include <atomic>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)

namespace bench {
bool HeapCounter::Available() {
    return false;
}
void HeapCounter::Start() {}
HeapFigures HeapCounter::Stop() {
    return {};
}
}  // namespace bench

#else

#include <malloc.h>

extern "C" {
// glibc's own entry points. Calling malloc() from the wrapper of that name would recurse without
// end.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);
}

namespace {

std::atomic<bool> counting{false};
// Signed, because a block allocated before Start() may be freed while counting: freeing 4096 such
// bytes first takes the level to -4096.
std::atomic<std::int64_t> inUse{0};
std::atomic<std::int64_t> peak{0};
std::atomic<std::size_t> largest{0};

// The level uses the block's usable size, which Forgotten() can ask for again later, while the
// largest request uses the size asked for. A request for 100 bytes that gets 104 usable ones adds
// 104 to the level and offers 100 as the largest.
void Noted(void* block, std::size_t requested) {
    if (!block || !counting.load(std::memory_order_relaxed))
        return;
    const auto now = inUse.fetch_add(static_cast<std::int64_t>(malloc_usable_size(block)),
                                     std::memory_order_relaxed) +
                     static_cast<std::int64_t>(malloc_usable_size(block));
    // A failed exchange reloads seen, so the loop ends as soon as this thread has stored its value
    // or another has stored one at least as high.
    for (auto seen = peak.load(std::memory_order_relaxed);
         now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed);) {
    }
    for (auto seen = largest.load(std::memory_order_relaxed);
         requested > seen &&
         !largest.compare_exchange_weak(seen, requested, std::memory_order_relaxed);) {
    }
}

void Forgotten(void* block) {
    if (block && counting.load(std::memory_order_relaxed))
        inUse.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(block)),
                        std::memory_order_relaxed);
}

}  // namespace

extern "C" {

void* malloc(std::size_t size) {
    void* block = __libc_malloc(size);
    Noted(block, size);
    return block;
}

void* calloc(std::size_t count, std::size_t size) {
    void* block = __libc_calloc(count, size);
    // When the product overflows, glibc returns null and Noted() ignores the wrapped size.
    Noted(block, count * size);
    return block;
}

void* realloc(void* old, std::size_t size) {
    // Booked out first, as the old block's size can no longer be asked for once realloc has moved
    // or freed it.
    Forgotten(old);
    void* block = __libc_realloc(old, size);
    // A failed realloc leaves the old block alive, so it is booked in again. With size 0 glibc
    // frees the block and returns null, and nothing is added.
    Noted(block ? block : (size ? old : nullptr), size);
    return block;
}

void* memalign(std::size_t alignment, std::size_t size) {
    void* block = __libc_memalign(alignment, size);
    Noted(block, size);
    return block;
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    // memalign() above already books the block in; doing it here too would count it twice.
    return memalign(alignment, size);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    void* block = memalign(alignment, size);
    if (!block)
        return 12;  // ENOMEM
    *out = block;
    return 0;
}

void free(void* block) {
    Forgotten(block);
    __libc_free(block);
}

}  // extern "C"

namespace bench {

bool HeapCounter::Available() {
    return true;
}

void HeapCounter::Start() {
    inUse = 0;
    peak = 0;
    largest = 0;
    // Switched on last, so that the counters are at zero before the first block is booked.
    counting = true;
}

HeapFigures HeapCounter::Stop() {
    counting = false;
    return {static_cast<std::size_t>(peak.load()), largest.load()};
}

}  // namespace bench

#endif
