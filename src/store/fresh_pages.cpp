#include "store/fresh_pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace tallowby {

namespace {

uintptr_t pageSize() {
    static const auto page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    return page;
}

void advise(uintptr_t first, uintptr_t end, int advice) {
    if (end > first) ::madvise(reinterpret_cast<void*>(first), end - first, advice);
}

}  // namespace

void askForPages(void* start, std::size_t size) {
    constexpr std::size_t kWorthIt = 256 * 1024;
    if (size < kWorthIt) return;
    const auto from = reinterpret_cast<uintptr_t>(start);
#ifdef MADV_HUGEPAGE
    // Only whole 2 MB pages inside the buffer can be large ones.
    advise((from + kLargePage - 1) & ~(kLargePage - 1), (from + size) & ~(kLargePage - 1), MADV_HUGEPAGE);
#endif
#ifdef MADV_POPULATE_WRITE
    advise((from + pageSize() - 1) & ~(pageSize() - 1), (from + size) & ~(pageSize() - 1), MADV_POPULATE_WRITE);
#endif
}

void* allocateLargePages(std::size_t bytes) {
    const std::size_t size = largePagesSize(bytes);
    void* start = ::operator new(size, std::align_val_t{kLargePage});
#ifdef MADV_HUGEPAGE
    // Each 2 MB page comes whole at its first write: no need to ask for them.
    advise(reinterpret_cast<uintptr_t>(start), reinterpret_cast<uintptr_t>(start) + size, MADV_HUGEPAGE);
#endif
    return start;
}

void freeLargePages(void* start, std::size_t) {
    ::operator delete(start, std::align_val_t{kLargePage});
}

}  // namespace tallowby
