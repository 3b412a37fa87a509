// The window's heap comes in 2 MB pages from the first byte it hands out: a
// 2 MB page of which one byte is written before it is advised as large stays
// in 4 KB pages, each a fault of its own when first used. A program of its
// own, since the heap must grow before anything else allocates; it runs
// itself several times, as where the heap lies changes from run to run. Exit
// status 77 (skipped) where the kernel or the allocator gives no large pages.
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "ui/heap_pages.h"

namespace {

struct Area {
    bool inHeap = false;
    bool largePagesAllowed = false;  // advised as 2 MB pages, and the kernel would give them
    long largePagesKb = 0;
};

// The area of this process's memory that holds `address`, as the kernel reports it.
Area areaHolding(const void* address) {
    const auto at = reinterpret_cast<unsigned long>(address);
    std::ifstream smaps("/proc/self/smaps");
    Area area;
    bool holds = false;
    for (std::string line; std::getline(smaps, line);) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        const auto dash = first.find('-');
        if (dash != std::string::npos && first.back() != ':') {  // an area's own line: "from-to ..."
            if (holds) break;
            holds = std::stoul(first.substr(0, dash), nullptr, 16) <= at && at < std::stoul(first.substr(dash + 1), nullptr, 16);
            area.inHeap = line.find("[heap]") != std::string::npos;
        } else if (holds && first == "THPeligible:") {
            int allowed = 0;
            words >> allowed;
            area.largePagesAllowed = allowed == 1;
        } else if (holds && first == "AnonHugePages:") {
            words >> area.largePagesKb;
        }
    }
    return holds ? area : Area{};
}

// How often the kernel has had no free 2 MB page to give.
long largePagesRefused() {
    std::ifstream vmstat("/proc/vmstat");
    for (std::string name; vmstat >> name;) {
        long count = 0;
        vmstat >> count;
        if (name == "thp_fault_fallback") return count;
    }
    return 0;
}

int checkOneHeap() {
    const long refusedBefore = largePagesRefused();
    tallowby::ui::growHeapInLargePages();
    // Well under 2 MB of the window's small allocations, each written.
    static void* blocks[48];
    for (void*& block : blocks) {
        block = std::malloc(32 * 1024);
        if (block) std::memset(block, 1, 32 * 1024);
    }
    // The last block lies well inside the first 2 MB page past the boundary.
    const Area area = areaHolding(blocks[47]);
    if (!area.inHeap || !area.largePagesAllowed || largePagesRefused() != refusedBefore) {
        std::printf("no large pages for the heap here (another allocator, or none from the kernel): skipped\n");
        return 77;
    }
    if (area.largePagesKb >= 2048) return 0;
    std::printf("the heap's first 2 MB page came in small pages (%ld kB in large ones)\n", area.largePagesKb);
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc > 1) return checkOneHeap();
    for (int run = 0; run < 8; ++run) {
        char one[] = "--one";
        char* args[] = {argv[0], one, nullptr};
        pid_t child = 0;
        int status = 0;
        if (posix_spawn(&child, argv[0], nullptr, nullptr, args, environ) != 0 || waitpid(child, &status, 0) != child ||
            !WIFEXITED(status))
            return 1;
        if (WEXITSTATUS(status) != 0) return WEXITSTATUS(status);
    }
    return 0;
}
