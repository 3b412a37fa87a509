#include "ui/heap_pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tallowby::ui {

namespace {

// The part of the heap advised as large pages, and how much of it the window
// is about to use: its widgets, the set's lists and its back buffer.
uintptr_t largePagesFrom = 0;
uintptr_t largePagesTo = 0;
constexpr uintptr_t kSoonUsed = uintptr_t{8} << 20;

}  // namespace

void growHeapInLargePages() {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    constexpr uintptr_t kLargePage = uintptr_t{2} << 20;
    constexpr int kGrowth = 16 << 20;
    constexpr std::size_t kBlock = 120 * 1024;  // under glibc's mmap threshold: taken from the heap itself
    constexpr uintptr_t kHeaderRoom = 64;       // malloc's note of the free rest, written after each block
    mallopt(M_TOP_PAD, kGrowth);             // each growth of the heap adds this much more
    mallopt(M_TRIM_THRESHOLD, 4 * kGrowth);  // and it is kept, not handed back to be faulted in again

    // Blocks taken one after another run past the heap's top, which then
    // grows by the padding. Those below the first 2 MB boundary of the grown
    // part are kept for good and never written, so that the program's own
    // allocations start at the boundary, in large pages. At most 2 MB of
    // address space, a page of it touched for each block. The boundary lies
    // past everything written so far and is advised at once: a 2 MB page of
    // which a byte is written before the advice stays in small pages.
    static std::array<void*, 32> kept{};
    const auto top = [] { return reinterpret_cast<uintptr_t>(::sbrk(0)); };
    const uintptr_t before = top();
    uintptr_t boundary = 0;
    for (void*& block : kept) {
        void* taken = std::malloc(kBlock);
        if (!taken) return;
        const auto at = reinterpret_cast<uintptr_t>(taken);
        if (!boundary && top() - before >= static_cast<uintptr_t>(kGrowth)) {
            boundary = (at + kBlock + kHeaderRoom + kLargePage - 1) & ~(kLargePage - 1);
            const uintptr_t end = top() & ~(kLargePage - 1);
            if (end > boundary && ::madvise(reinterpret_cast<void*>(boundary), end - boundary, MADV_HUGEPAGE) == 0) {
                largePagesFrom = boundary;
                largePagesTo = end;
            }
        }
        if (boundary && at + kBlock > boundary) {
            std::free(taken);  // the heap's use goes on from here
            break;
        }
        block = taken;
    }
    if (!boundary)  // the heap did not grow as asked (another allocator): nothing to keep
        for (void*& block : kept) std::free(std::exchange(block, nullptr));
#endif
}

void faultInHeapPagesSoonUsed() {
#if defined(MADV_POPULATE_WRITE)
    // Only page tables are filled: what the heap holds is left as it is, so
    // this is safe while the main thread allocates. Older kernels refuse it.
    if (largePagesTo > largePagesFrom)
        ::madvise(reinterpret_cast<void*>(largePagesFrom), std::min(largePagesTo - largePagesFrom, kSoonUsed),
                  MADV_POPULATE_WRITE);
#endif
}

}  // namespace tallowby::ui
