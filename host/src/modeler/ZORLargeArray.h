#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <type_traits>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace zhost::geom {

// Asks the system to back the pages of [p, p + bytes) with large pages, where
// it offers them (a hint for big arrays read or written out of order: fewer
// page faults and translation misses). Only whole pages inside the range are
// touched by the advice; nothing happens elsewhere.
inline void AdviseLargePages(const void* p, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  constexpr std::uintptr_t kPage = 4096;
  if (bytes < (std::size_t{2} << 20)) return;
  const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(p) + kPage - 1) & ~(kPage - 1);
  const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(p) + bytes) & ~(kPage - 1);
  if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
  (void)p;
  (void)bytes;
#endif
}

// A fixed-size array of a trivial type, zero-filled, for large working
// arrays: the memory is mapped fresh (so the zeros cost nothing before a page
// is touched) and advised for large pages. Throws std::bad_alloc when the
// memory cannot be had.
template <class T> class LargeArray {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
  LargeArray() = default;
  explicit LargeArray(std::size_t n) : size_(n) {
    if (n == 0) return;
    if (n > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
    bytes_ = n * sizeof(T);
#if defined(__linux__)
    constexpr std::size_t kLarge = std::size_t{2} << 20;
    if (bytes_ >= kLarge) {
      // Map a large page more than asked and keep the aligned part.
      const std::size_t span = bytes_ + kLarge;
      void* m = ::mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (m == MAP_FAILED) throw std::bad_alloc();
      const std::uintptr_t base = reinterpret_cast<std::uintptr_t>(m);
      const std::uintptr_t aligned = (base + kLarge - 1) & ~(std::uintptr_t{kLarge} - 1);
      const std::uintptr_t end = (base + span + 4095) & ~(std::uintptr_t{4095});
      mapped_ = (aligned + bytes_ + 4095) & ~(std::uintptr_t{4095});
      if (aligned > base) ::munmap(m, aligned - base);
      if (end > mapped_) ::munmap(reinterpret_cast<void*>(mapped_), end - mapped_);
      mapped_ -= aligned;
      data_ = reinterpret_cast<T*>(aligned);
      AdviseLargePages(data_, mapped_);
      return;
    }
#endif
    data_ = static_cast<T*>(std::calloc(n, sizeof(T)));
    if (!data_) throw std::bad_alloc();
  }
  ~LargeArray() { Release(); }
  LargeArray(const LargeArray&) = delete;
  LargeArray& operator=(const LargeArray&) = delete;
  LargeArray(LargeArray&& o) noexcept { *this = static_cast<LargeArray&&>(o); }
  LargeArray& operator=(LargeArray&& o) noexcept {
    if (this != &o) {
      Release();
      data_ = o.data_;
      size_ = o.size_;
      bytes_ = o.bytes_;
      mapped_ = o.mapped_;
      o.data_ = nullptr;
      o.size_ = o.bytes_ = 0;
      o.mapped_ = 0;
    }
    return *this;
  }

  std::size_t size() const { return size_; }
  T* data() { return data_; }
  const T* data() const { return data_; }
  T& operator[](std::size_t i) { return data_[i]; }
  const T& operator[](std::size_t i) const { return data_[i]; }

private:
  void Release() {
    if (!data_) return;
#if defined(__linux__)
    if (mapped_) {
      ::munmap(data_, mapped_);
      data_ = nullptr;
      return;
    }
#endif
    std::free(data_);
    data_ = nullptr;
  }

  T* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t bytes_ = 0;
  std::uintptr_t mapped_ = 0; // bytes mapped (0: from the heap)
};

} // namespace zhost::geom
