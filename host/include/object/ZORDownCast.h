#pragma once
#include <cstddef>
#include <typeinfo>

#include "object/ZORBaseUnknown.h"

// dynamic_cast<T*>(object) for a host object, remembered per dynamic type.
// Host classes have many virtual bases, which makes a down-cast from
// ZORBaseUnknown walk the whole class graph; the answer depends only on the
// dynamic type of the object and on where `object` sits in it, so the
// displacement found for both is kept (per thread, the last few types) and
// applied the next time. T is a class the host derives from without
// `virtual` (its place in an object then follows from the object's type).
template <class T> T* ZORDownCast(ZORBaseUnknown* object) {
  if (!object) return nullptr;
  struct Kept {
    const std::type_info* type = nullptr;
    std::ptrdiff_t position = 0; // of `object` in the whole object
    std::ptrdiff_t shift = 0;    // from `object` to the T part
    bool found = false;
  };
  constexpr unsigned kKept = 4;
  thread_local Kept kept[kKept];
  thread_local unsigned next = 0;
  const std::type_info* type = &typeid(*object);
  char* at = reinterpret_cast<char*>(object);
  const std::ptrdiff_t position = at - static_cast<char*>(dynamic_cast<void*>(object));
  for (const Kept& k : kept)
    if (k.type == type && k.position == position)
      return k.found ? reinterpret_cast<T*>(at + k.shift) : nullptr;
  T* cast = dynamic_cast<T*>(object);
  kept[next++ % kKept] = {type, position, cast ? reinterpret_cast<char*>(cast) - at : 0,
                          cast != nullptr};
  return cast;
}
