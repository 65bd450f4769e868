#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"


// Initialisation of a document or container and access to its root container.
class ZOR_HOST_EXPORT ZORInit : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORInit)
 public:
  // The root container queried for `ifaceName` (normally "ZORIContainer"),
  // with one reference for the caller; null when it does not answer it.
  virtual ZORBaseUnknown* GetRootContainer(const char* ifaceName) = 0;
  // Initialisation of the object (after its document was loaded); the
  // argument is the host's flag, not read by the stand-in.
  virtual void Init(unsigned char flag) = 0;
};
using ZORInit_var = ZORVar<ZORInit>;

template <class T>
class TIE_ZORInit : public ZORTie<ZORInit, T> {
 public:
  using ZORTie<ZORInit, T>::ZORTie;
  ZORBaseUnknown* GetRootContainer(const char* ifaceName) override {
    return this->Impl()->GetRootContainer(ifaceName);
  }
  void Init(unsigned char flag) override { this->Impl()->Init(flag); }
};
