#include "store/fresh_pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace tallowby {

void askForPages(void* start, std::size_t size) {
#ifdef MADV_POPULATE_WRITE
    constexpr std::size_t kWorthIt = 256 * 1024;
    if (size < kWorthIt) return;
    static const auto page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto first = (reinterpret_cast<uintptr_t>(start) + page - 1) & ~(page - 1);
    const auto end = (reinterpret_cast<uintptr_t>(start) + size) & ~(page - 1);
    if (end > first) ::madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#else
    (void)start;
    (void)size;
#endif
}

}  // namespace tallowby
