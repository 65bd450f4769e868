#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"

// A feature whose geometry is a copy of another one's (its master).
class ZOR_HOST_EXPORT ZORISlaveGeometry : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORISlaveGeometry)
 public:
  // Slot 1 of ZORISlaveGeometry. Non-zero when the object is a slave.
  virtual int IsSlave() = 0;
  // Slot 2 of ZORISlaveGeometry. The master (no reference added), or null.
  virtual ZORBaseUnknown* GetMaster() = 0;
};
using ZORISlaveGeometry_var = ZORVar<ZORISlaveGeometry>;
