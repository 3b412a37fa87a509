#pragma once
// Large fresh buffers: asking the kernel for all of their pages in one call
// costs far less than taking them one page fault at a time as they are first
// written, most of all on a virtual machine. Only a hint: a kernel without
// MADV_POPULATE_WRITE leaves the pages to the faults.
#include <cstddef>
#include <memory>

namespace tallowby {

// Asks for the whole pages inside [start, start + size) when the buffer is
// large enough for it to pay.
void askForPages(void* start, std::size_t size);

// A std::allocator that asks for the pages of what it hands out.
template <typename T>
struct FreshPagesAllocator {
    using value_type = T;
    FreshPagesAllocator() = default;
    template <typename U>
    FreshPagesAllocator(const FreshPagesAllocator<U>&) {}
    T* allocate(std::size_t n) {
        T* items = std::allocator<T>().allocate(n);
        askForPages(items, n * sizeof(T));
        return items;
    }
    void deallocate(T* items, std::size_t n) { std::allocator<T>().deallocate(items, n); }
    friend bool operator==(const FreshPagesAllocator&, const FreshPagesAllocator&) { return true; }
};

}  // namespace tallowby
