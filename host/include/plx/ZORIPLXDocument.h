#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"
#include "plx/ZORPLXContainer.h"

// A graphical-representation ("plx") document: its top-level containers.
class ZOR_HOST_EXPORT ZORIPLXDocument : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIPLXDocument)
 public:
  // The container named `name` with one reference for the caller, who
  // releases it (destroying the handle), or null. `mode` is not read.
  virtual ZORPLXContainer* GetContainer(const char* name, int mode) = 0;
  // Host side: the top-level container named `name`, made when missing (not
  // owned by the caller).
  virtual ZORPLXContainer* AddContainer(const char* name) = 0;
};
using ZORIPLXDocument_var = ZORVar<ZORIPLXDocument>;
