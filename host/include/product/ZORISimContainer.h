#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"

// Simulation side of the compound container of product and process documents.
class ZOR_HOST_EXPORT ZORISimContainer : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORISimContainer)
 public:
  // Slot 6 of ZORISimContainer: prepares the container
  // for windows without navigation controllers. Logged ("product", "SimContainer6").
  virtual ZORResult PrepareForWindows() = 0;
  // Slot 1 of ZORISimContainer: whether the simulation side asks for an
  // update (a fixture fact, 0 by default).
  virtual int NeedsSimulationUpdate() = 0;
  // Slot 2 of ZORISimContainer: updates the simulation side. Logged
  // ("product", "SimContainer2").
  virtual ZORResult UpdateSimulation() = 0;
};
using ZORISimContainer_var = ZORVar<ZORISimContainer>;
