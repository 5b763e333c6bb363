#pragma once
// Counts the heap that the process uses between Start() and Stop(): malloc, calloc, realloc and
// the aligned allocations are counted by wrappers over glibc's own allocator, so the pictures
// libraries' allocations are seen as well as C++ ones. Not available under AddressSanitizer,
// which brings its own allocator; Available() then answers false and the figures stay 0.
#include <cstddef>

namespace bench {

struct HeapFigures {
    // The most bytes in use at once above the level at Start().
    std::size_t peakBytes = 0;
    // The largest single request.
    std::size_t largestRequest = 0;
};

class HeapCounter {
  public:
    static bool Available();
    static void Start();
    static HeapFigures Stop();
};

}  // namespace bench
