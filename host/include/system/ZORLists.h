#pragma once
// The host's list templates. Every list is 1-based: positions run from 1 to
// Size(). An index outside 1..Size() given to operator[] raises
// ZORError("list index out of range"); the other operations answer 0 or do
// nothing for it.
//   ZORListPtr<T>    pointers, owns nothing (the ZORListPtrZORxxx family);
//   ZORListVal<V>    smart interface pointers, one reference held per entry;
//   ZORRawColl<T>    plain values (double, int, void*).
// Locate and RemoveValue compare objects by identity: ZORListIdentity<T> maps
// a pointer to the object it designates (the pointer itself by default; the
// object model specialises it so that two interfaces of one object match).
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "object/ZORError.h"

template <class T, class Enable = void> struct ZORListIdentity {
  static const void* Of(const T* p) { return static_cast<const void*>(p); }
};

namespace zorlists_detail {
[[noreturn]] inline void OutOfRange() { throw ZORError("list index out of range"); }
} // namespace zorlists_detail

template <class T> class ZORListPtr {
public:
  int Size() const { return static_cast<int>(items_.size()); }
  void Append(T* p) { items_.push_back(p); }
  // Position (1-based) of the first entry that is the same object as p at or
  // after `from`, or 0.
  int Locate(const T* p, int from = 1) const {
    const void* id = ZORListIdentity<T>::Of(p);
    for (int i = from < 1 ? 1 : from; i <= Size(); ++i)
      if (ZORListIdentity<T>::Of(items_[i - 1]) == id) return i;
    return 0;
  }
  // Removes the entry at `position`; nothing outside 1..Size().
  void RemovePosition(int position) {
    if (position < 1 || position > Size()) return;
    items_.erase(items_.begin() + (position - 1));
  }
  // Removes the first entry that is the same object as p; its old position, or 0.
  int RemoveValue(const T* p) {
    int i = Locate(p);
    RemovePosition(i);
    return i;
  }
  void RemoveAll() { items_.clear(); }
  T* operator[](int position) const {
    if (position < 1 || position > Size()) zorlists_detail::OutOfRange();
    return items_[position - 1];
  }

private:
  std::vector<T*> items_;
};

// How ZORListVal reaches the raw interface pointer of a smart pointer V: by
// default V converts to the pointer type of its operator->.
template <class V> struct ZORListValTraits {
  using Pointer = decltype(std::declval<const V&>().operator->());
  using Interface = std::remove_pointer_t<Pointer>;
  static const void* Identity(const V& v) {
    return ZORListIdentity<Interface>::Of(static_cast<Pointer>(v));
  }
};

template <class V> class ZORListVal {
public:
  int Size() const { return static_cast<int>(items_.size()); }
  // Keeps a copy of v (the smart pointer adds the reference the entry holds).
  void Append(const V& v) { items_.push_back(v); }
  int Locate(const V& v, int from = 1) const {
    const void* id = ZORListValTraits<V>::Identity(v);
    for (int i = from < 1 ? 1 : from; i <= Size(); ++i)
      if (ZORListValTraits<V>::Identity(items_[i - 1]) == id) return i;
    return 0;
  }
  // Removes the entry at `position` and releases its reference.
  void RemovePosition(int position) {
    if (position < 1 || position > Size()) return;
    items_.erase(items_.begin() + (position - 1));
  }
  int RemoveValue(const V& v) {
    int i = Locate(v);
    RemovePosition(i);
    return i;
  }
  void RemoveAll() { items_.clear(); }
  // A new smart pointer to the entry (one more reference while it lives).
  V operator[](int position) const {
    if (position < 1 || position > Size()) zorlists_detail::OutOfRange();
    return items_[position - 1];
  }

private:
  std::vector<V> items_;
};

template <class T> class ZORRawColl {
public:
  ZORRawColl() = default;
  int Size() const { return static_cast<int>(items_.size()); }
  void Append(const T& v) { items_.push_back(v); }
  // Position of the first entry equal to v at or after `from`, or 0.
  int Locate(const T& v, int from = 1) const {
    for (int i = from < 1 ? 1 : from; i <= Size(); ++i)
      if (items_[i - 1] == v) return i;
    return 0;
  }
  void RemovePosition(int position) {
    if (position < 1 || position > Size()) return;
    items_.erase(items_.begin() + (position - 1));
  }
  int RemoveValue(const T& v) {
    int i = Locate(v);
    RemovePosition(i);
    return i;
  }
  void RemoveAll() { items_.clear(); }
  T& operator[](int position) {
    if (position < 1 || position > Size()) zorlists_detail::OutOfRange();
    return items_[position - 1];
  }
  const T& operator[](int position) const {
    if (position < 1 || position > Size()) zorlists_detail::OutOfRange();
    return items_[position - 1];
  }

private:
  std::vector<T> items_;
};

using ZORRawCollDouble = ZORRawColl<double>;
using ZORRawCollInt = ZORRawColl<int>;
using ZORRawCollPV = ZORRawColl<void*>;
