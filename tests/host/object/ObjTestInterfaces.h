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

// An interface the test library serves behind a conditional row of its own.
class ZORIObjTestGated : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIObjTestGated)
 public:
  virtual const char* Greet() = 0;
};
template <class T>
class TIE_ZORIObjTestGated : public ZORTie<ZORIObjTestGated, T> {
 public:
  using ZORTie<ZORIObjTestGated, T>::ZORTie;
  const char* Greet() override { return this->Impl()->Greet(); }
};
