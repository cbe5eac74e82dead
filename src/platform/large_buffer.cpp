#include "platform/large_buffer.h"

#include <sys/mman.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace kovia {

namespace {

constexpr std::size_t kLargeBuffer = std::size_t{2} << 20;

std::size_t roundUp(std::size_t bytes) {
  static const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  return (bytes + page - 1) & ~(page - 1);
}

}  // namespace

void keepFreedMemory() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
}

void* allocateLarge(std::size_t bytes) {
  if (bytes < kLargeBuffer) return ::operator new(bytes);
  void* buffer = mmap(nullptr, roundUp(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (buffer == MAP_FAILED) throw std::bad_alloc();
  return buffer;
}

void freeLarge(void* pointer, std::size_t bytes) noexcept {
  if (pointer == nullptr) return;
  if (bytes < kLargeBuffer) {
    ::operator delete(pointer);
    return;
  }
  munmap(pointer, roundUp(bytes));
}

}  // namespace kovia
