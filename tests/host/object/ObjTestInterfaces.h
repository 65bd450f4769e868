#pragma once
// Interfaces shared by the module test library libZorObjTestExt and the tests that load it.
#include <string>

#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"

class ZORIObjTestGreeting : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIObjTestGreeting)
 public:
  virtual const char* Greet() = 0;
};
template <class T>
class TIE_ZORIObjTestGreeting : public ZORTie<ZORIObjTestGreeting, T> {
 public:
  using ZORTie<ZORIObjTestGreeting, T>::ZORTie;
  const char* Greet() override { return this->Impl()->Greet(); }
};

// Stands for the surface inertia interface, whose real declaration comes later.
class ZORIInertia2D : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIInertia2D)
 public:
  virtual const char* Greet() = 0;
};
template <class T>
class TIE_ZORIInertia2D : public ZORTie<ZORIInertia2D, T> {
 public:
  using ZORTie<ZORIInertia2D, T>::ZORTie;
  const char* Greet() override { return this->Impl()->Greet(); }
};
