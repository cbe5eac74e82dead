// An allocator for the grid's large buffers. A buffer of 2 MiB or more is mapped on its
// own and given back to the system whole when freed, so a dropped column of 10^6 cells does
// not stay in the heap; smaller buffers come from the ordinary heap. The buffers are not
// offered for transparent huge pages: where the kernel compacts memory to find one, a
// fault could stall for tens of milliseconds, and runs varied by a factor of two.
#pragma once

#include <cstddef>
#include <new>
#include <string>
#include <vector>

namespace kovia {

// The heap settings of every program of ours, set first thing in main. Each stage of a run
// over 10^6 readings builds and drops columns of tens of megabytes: freed memory stays in the
// heap for the next stage instead of going back to the system and being faulted in again,
// page by page.
void keepFreedMemory();

void* allocateLarge(std::size_t bytes);
void freeLarge(void* pointer, std::size_t bytes) noexcept;

template <class T>
struct LargeAllocator {
  using value_type = T;
  LargeAllocator() noexcept = default;
  template <class U>
  LargeAllocator(const LargeAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(allocateLarge(n * sizeof(T)));
  }
  void deallocate(T* pointer, std::size_t n) noexcept { freeLarge(pointer, n * sizeof(T)); }
  template <class U>
  bool operator==(const LargeAllocator<U>&) const noexcept {
    return true;
  }
};

using LargeBytes = std::basic_string<char, std::char_traits<char>, LargeAllocator<char>>;
template <class T>
using LargeVector = std::vector<T, LargeAllocator<T>>;

}  // namespace kovia
