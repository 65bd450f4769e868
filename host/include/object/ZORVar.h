#pragma once
#include <string>
#include <type_traits>
#include <utility>

#include "object/ZORBaseUnknown.h"
#include "object/ZORError.h"

// Smart interface pointer: holds one reference to an interface I and releases
// it when it goes. Every Xxx_var is a typedef of ZORVar<Xxx>.
//  - from an I* or another ZORVar<I>: adds a reference;
//  - from another interface (J* or ZORVar<J>): QueryInterface of I on it
//    (null when it does not answer I);
//  - operator-> and operator* on null raise ZORError("null handle: <I>");
//  - !v tests null; v converts to I* (no reference added).
template <class I>
class ZORVar {
 public:
  ZORVar() = default;
  ZORVar(std::nullptr_t) {}
  ZORVar(I* p) : p_(p) {
    if (p_) p_->AddRef();
  }
  template <class J, class = std::enable_if_t<!std::is_same_v<I, J>>>
  ZORVar(J* other) : p_(Query(other)) {}
  ZORVar(const ZORVar& other) : ZORVar(other.p_) {}
  ZORVar(ZORVar&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  template <class J, class = std::enable_if_t<!std::is_same_v<I, J>>>
  ZORVar(const ZORVar<J>& other) : p_(Query(static_cast<J*>(other))) {}
  ~ZORVar() {
    if (p_) p_->Release();
  }
  ZORVar& operator=(ZORVar other) noexcept {
    std::swap(p_, other.p_);
    return *this;
  }

  I* operator->() const { return Checked(); }
  I& operator*() const { return *Checked(); }
  operator I*() const { return p_; }
  bool operator!() const { return p_ == nullptr; }

 private:
  static I* Query(ZORBaseUnknown* other) {
    void* out = nullptr;
    if (other && ZOR_SUCCEEDED(other->QueryInterface(I::ClassName(), &out)))
      return static_cast<I*>(out);
    return nullptr;
  }
  I* Checked() const {
    if (!p_) throw ZORError(std::string("null handle: ") + I::ClassName());
    return p_;
  }
  I* p_ = nullptr;
};

using ZORBaseUnknown_var = ZORVar<ZORBaseUnknown>;
