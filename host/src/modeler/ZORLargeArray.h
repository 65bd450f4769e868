#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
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

// What the elements of a new LargeArray hold: zeros, or whatever the memory
// held (for arrays written in full before they are read).
enum class LargeFill { Zero, Any };

namespace detail {

#if defined(__linux__)
// The freed mappings of large arrays, kept for the next ones (process-wide,
// at most two, the larger kept): a fresh page costs its clearing by the
// system at its first touch, a kept one only what its new user writes (or
// clears, when it must read as zero). A request gets the smallest kept
// mapping that holds it (whole: a large one stays resident anyway); when
// every kept one is smaller, the largest is grown (its pages move, the added
// ones are fresh).
// The pool has no destructor: what it holds at exit goes with the process.
class MappingPool {
public:
  static MappingPool& Get() {
    static MappingPool pool;
    return pool;
  }

  // A mapping of `bytes` (a multiple of the page) or more, null when none is
  // kept; `mapped` answers its size and `reused` how many of its first bytes
  // may hold old contents (the rest is fresh).
  void* Take(std::size_t bytes, std::size_t& mapped, std::size_t& reused) {
    Entry e{};
    {
      std::lock_guard<std::mutex> lock(mutex_);
      int pick = -1;
      for (int i = 0; i < count_; ++i) {
        const std::size_t have = kept_[i].bytes;
        if (have >= bytes && (pick < 0 || have < kept_[pick].bytes)) pick = i;
      }
      if (pick < 0)
        for (int i = 0; i < count_; ++i)
          if (kept_[i].bytes < bytes && (pick < 0 || kept_[i].bytes > kept_[pick].bytes)) pick = i;
      if (pick < 0) return nullptr;
      e = kept_[pick];
      kept_[pick] = kept_[--count_];
    }
    if (e.bytes < bytes) {
      // Moved to a place aligned on a large page (reserved first), so that
      // its large pages move whole and the added part can have them too.
      constexpr std::size_t kLarge = std::size_t{2} << 20;
      void* room = ::mmap(nullptr, bytes + kLarge, PROT_NONE,
                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
      void* grown = MAP_FAILED;
      if (room != MAP_FAILED) {
        const std::uintptr_t base = reinterpret_cast<std::uintptr_t>(room);
        const std::uintptr_t aligned = (base + kLarge - 1) & ~(std::uintptr_t{kLarge} - 1);
        grown = ::mremap(e.p, e.bytes, bytes, MREMAP_MAYMOVE | MREMAP_FIXED,
                         reinterpret_cast<void*>(aligned));
        // The reserved room around the moved mapping (all of it on failure).
        if (grown == MAP_FAILED) {
          ::munmap(room, bytes + kLarge);
        } else {
          if (aligned > base) ::munmap(room, aligned - base);
          const std::uintptr_t end = base + bytes + kLarge, used = aligned + bytes;
          if (end > used) ::munmap(reinterpret_cast<void*>(used), end - used);
        }
      }
      if (grown == MAP_FAILED) {
        ::munmap(e.p, e.bytes);
        return nullptr;
      }
      AdviseLargePages(grown, bytes);
      mapped = bytes;
      reused = e.bytes;
      return grown;
    }
    mapped = e.bytes;
    reused = e.bytes;
    return e.p;
  }

  // Keeps the mapping [p, p + bytes) or unmaps it (or the smallest kept one).
  void Put(void* p, std::size_t bytes) {
    Entry drop{p, bytes};
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (count_ < kKept) {
        kept_[count_++] = drop;
        return;
      }
      int smallest = 0;
      for (int i = 1; i < count_; ++i)
        if (kept_[i].bytes < kept_[smallest].bytes) smallest = i;
      if (kept_[smallest].bytes < bytes) std::swap(kept_[smallest], drop);
    }
    ::munmap(drop.p, drop.bytes);
  }

private:
  static constexpr int kKept = 2;
  struct Entry {
    void* p;
    std::size_t bytes;
  };
  std::mutex mutex_;
  Entry kept_[kKept] = {};
  int count_ = 0;
};
static_assert(std::is_trivially_destructible_v<std::mutex>);
#endif

} // namespace detail

// A fixed-size array of a trivial type, for large working arrays: zero-filled
// unless LargeFill::Any is asked. Large ones are mapped (fresh, so the zeros
// cost nothing before a page is touched, or kept from an earlier large array,
// see MappingPool) and advised for large pages. Throws std::bad_alloc when
// the memory cannot be had.
template <class T> class LargeArray {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
  LargeArray() = default;
  explicit LargeArray(std::size_t n, LargeFill fill = LargeFill::Zero) : size_(n) {
    if (n == 0) return;
    if (n > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
    bytes_ = n * sizeof(T);
#if defined(__linux__)
    constexpr std::size_t kLarge = std::size_t{2} << 20;
    if (bytes_ >= kLarge) {
      const std::size_t pages = (bytes_ + 4095) & ~std::size_t{4095};
      std::size_t mapped = 0, reused = 0;
      if (void* kept = detail::MappingPool::Get().Take(pages, mapped, reused)) {
        data_ = static_cast<T*>(kept);
        mapped_ = mapped;
        if (fill == LargeFill::Zero) std::memset(kept, 0, reused < bytes_ ? reused : bytes_);
        return;
      }
      // Map a large page more than asked and keep the aligned part.
      const std::size_t span = bytes_ + kLarge;
      void* m = ::mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (m == MAP_FAILED) throw std::bad_alloc();
      const std::uintptr_t base = reinterpret_cast<std::uintptr_t>(m);
      const std::uintptr_t aligned = (base + kLarge - 1) & ~(std::uintptr_t{kLarge} - 1);
      const std::uintptr_t end = (base + span + 4095) & ~(std::uintptr_t{4095});
      mapped_ = aligned + pages;
      if (aligned > base) ::munmap(m, aligned - base);
      if (end > mapped_) ::munmap(reinterpret_cast<void*>(mapped_), end - mapped_);
      mapped_ -= aligned;
      data_ = reinterpret_cast<T*>(aligned);
      AdviseLargePages(data_, mapped_);
      return;
    }
#endif
    data_ =
        static_cast<T*>(fill == LargeFill::Zero ? std::calloc(n, sizeof(T)) : std::malloc(bytes_));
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
      detail::MappingPool::Get().Put(data_, mapped_);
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
