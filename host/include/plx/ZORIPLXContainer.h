#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"
#include "plx/ZORPLXContainer.h"

// What a module stores in a container of a graphical-representation file
// when the host writes one. Served by the module on the container's late type.
class ZOR_HOST_EXPORT ZORIPLXContainer : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIPLXContainer)
 public:
  // Slot 1 of ZORIPLXContainer.
  virtual ZORResult SaveDensity(ZORPLXContainer* container, ZORBaseUnknown* object) = 0;
  // Slot 2 of ZORIPLXContainer.
  virtual ZORResult LoadDensity(ZORPLXContainer* container, ZORBaseUnknown* object,
                                unsigned char* loaded) = 0;
};
using ZORIPLXContainer_var = ZORVar<ZORIPLXContainer>;

template <class T>
class TIE_ZORIPLXContainer : public ZORTie<ZORIPLXContainer, T> {
 public:
  using ZORTie<ZORIPLXContainer, T>::ZORTie;
  ZORResult SaveDensity(ZORPLXContainer* c, ZORBaseUnknown* o) override {
    return this->Impl()->SaveDensity(c, o);
  }
  ZORResult LoadDensity(ZORPLXContainer* c, ZORBaseUnknown* o, unsigned char* loaded) override {
    return this->Impl()->LoadDensity(c, o, loaded);
  }
};
