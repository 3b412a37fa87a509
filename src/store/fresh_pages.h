#pragma once
// Large fresh buffers: on a virtual machine every page of memory costs a fault
// when first written, some microseconds each. Asking the kernel for all of a
// buffer's pages in one call costs far less, and a buffer of a megabyte or
// more made of 2 MB pages (transparent huge pages) takes 512 times fewer.
// Both are hints only: a kernel without them leaves the pages to the faults.
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace tallowby {

// Asks for the whole pages inside [start, start + size) when the buffer is
// large enough for it to pay, in 2 MB pages where they fit inside it.
void askForPages(void* start, std::size_t size);

// Memory of at least `bytes` made of whole 2 MB pages, for buffers of a
// megabyte or more; given back with freeLargePages and the same size.
inline constexpr std::size_t kLargePage = std::size_t{2} << 20;
inline constexpr std::size_t largePagesSize(std::size_t bytes) { return (bytes + kLargePage - 1) / kLargePage * kLargePage; }
void* allocateLargePages(std::size_t bytes);
void freeLargePages(void* start, std::size_t bytes);

// A std::allocator that asks for the pages of what it hands out.
template <typename T>
struct FreshPagesAllocator {
    using value_type = T;
    static constexpr std::size_t kLargeFrom = std::size_t{1} << 20;
    FreshPagesAllocator() = default;
    template <typename U>
    FreshPagesAllocator(const FreshPagesAllocator<U>&) {}
    T* allocate(std::size_t n) {
        if (n * sizeof(T) >= kLargeFrom) return static_cast<T*>(allocateLargePages(n * sizeof(T)));
        T* items = std::allocator<T>().allocate(n);
        askForPages(items, n * sizeof(T));
        return items;
    }
    void deallocate(T* items, std::size_t n) {
        if (n * sizeof(T) >= kLargeFrom)
            freeLargePages(items, n * sizeof(T));
        else
            std::allocator<T>().deallocate(items, n);
    }
    // An element made without a value is default-initialised: a vector of
    // chars grown by resize leaves the new part unwritten, for the caller to
    // fill with one memcpy, instead of zeroing it a character at a time.
    template <typename U>
    void construct(U* at) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(at)) U;
    }
    template <typename U, typename... Args>
    void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
    friend bool operator==(const FreshPagesAllocator&, const FreshPagesAllocator&) { return true; }
};

}  // namespace tallowby
