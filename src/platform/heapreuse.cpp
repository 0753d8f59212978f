#include "platform/heapreuse.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void KeepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    // Blocks up to this size come from the heap, where a freed one serves
    // the next, rather than from a mapping of their own, unmapped when freed.
    constexpr int kLargestFromHeap = 32 << 20;
    // Free memory at the top of the heap up to this much stays there.
    constexpr int kKeptFree = 64 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestFromHeap);
    mallopt(M_TRIM_THRESHOLD, kKeptFree);
#endif
}
