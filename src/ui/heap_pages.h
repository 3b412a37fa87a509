#pragma once
// The window's start makes many thousands of small allocations (widgets,
// fonts, the set's lists). On a virtual machine each fresh 4 KB page of the
// heap costs a fault of several microseconds when first written, which was
// most of what the window's first paint took beyond a bare Qt window's.
// Growing the heap at once by 16 MB, advised to the kernel as 2 MB pages
// (transparent huge pages), turns those hundreds of faults into a few.
// A hint only: without glibc or huge pages the heap grows as it always does.
namespace tallowby::ui {

// Call first thing in main, before any other thread starts.
void growHeapInLargePages();

// Faults in the first 8 MB of those large pages, each 2 MB page zeroed by the
// kernel on first use, from another thread while the main thread is busy:
// the window's first paint then finds its back buffer's pages in place. The
// process holds those 8 MB from then on.
void faultInHeapPagesSoonUsed();

}  // namespace tallowby::ui
