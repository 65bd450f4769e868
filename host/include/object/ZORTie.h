#pragma once
#include <type_traits>

#include "object/ZORBaseUnknown.h"

class ZORMetaClass;

// Base of every interface object (tie). A tie serves one interface on one
// extended object and forwards each operation to its implementation object;
// it shares the extended object's reference count and is destroyed with it.
class ZOR_HOST_EXPORT ZORTieBase : public virtual ZORBaseUnknown {
 public:
  // The implementation object.
  ZORBaseUnknown* GetImpl(int which = 0) override;
  // This tie as a pointer to its interface.
  virtual void* InterfacePointer() = 0;

 protected:
  explicit ZORTieBase(ZORBaseUnknown* impl) : impl_(impl) {}
  ~ZORTieBase() override;

 private:
  ZORBaseUnknown* impl_;
};

// Typed tie of interface I bound to implementation class T. An interface
// header declares its forwarding tie on top of it:
//   template <class T>
//   class TIE_ZORIFoo : public ZORTie<ZORIFoo, T> {
//    public:
//     using ZORTie<ZORIFoo, T>::ZORTie;
//     ZORResult Bar(int value) override { return this->Impl()->Bar(value); }
//   };
template <class I, class T>
class ZORTie : public I, public ZORTieBase {
 public:
  explicit ZORTie(T* impl) : ZORTieBase(impl), impl_(impl) {}
  void* InterfacePointer() override { return static_cast<I*>(this); }

 protected:
  T* Impl() const { return impl_; }

 private:
  T* impl_;
};

// The tie already bound to `extended` (by identity) for the interface named
// `ifaceName`, or null. No reference is added.
ZOR_HOST_EXPORT ZORBaseUnknown* Tie_Link(ZORBaseUnknown* extended, const char* ifaceName);
// Binds the new tie `tie` to `extended` for `ifaceName` and caches it: it now
// shares the extended object's reference count and goes with it. When a tie
// is already cached for that interface, `tie` is destroyed and the cached one
// answered. No reference is added. Null arguments: null (tie destroyed).
ZOR_HOST_EXPORT ZORBaseUnknown* Tie_Construct(ZORTieBase* tie, ZORBaseUnknown* extended,
                                              const char* ifaceName);
// The implementation object of class `implMeta` for `extended`: for a
// stand-alone class (kind 1) the object itself; otherwise the one made by
// `make` on first use, cached per (object, class) and destroyed with the
// object. Null when an argument is null or `make` is null or answers null.
ZOR_HOST_EXPORT ZORBaseUnknown* ZORExtensionImplementation(ZORBaseUnknown* extended,
                                                           const ZORMetaClass* implMeta,
                                                           ZORBaseUnknown* (*make)());

// Body of an interface factory: the cached tie of `extended`, or a new tie of
// type Tie bound to the implementation object of class Impl.
template <class Tie, class Impl>
ZORBaseUnknown* ZORMakeTie(ZORBaseUnknown* extended, const ZORMetaClass* implMeta,
                           const char* ifaceName) {
  if (!extended) return nullptr;
  if (ZORBaseUnknown* linked = Tie_Link(extended, ifaceName)) return linked;
  ZORBaseUnknown* (*make)() = nullptr;
  // A new-expression needs no public destructor (implementations keep theirs protected).
  if constexpr (requires { new Impl(); })
    make = []() -> ZORBaseUnknown* { return new Impl(); };
  Impl* impl = dynamic_cast<Impl*>(ZORExtensionImplementation(extended, implMeta, make));
  if (!impl) return nullptr;
  return Tie_Construct(new Tie(impl), extended, ifaceName);
}
