#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"
#include "system/ZORUnicodeString.h"

// A product as loaded in the session: its geometry object and representation.
class ZOR_HOST_EXPORT ZORIProductInSession : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIProductInSession)
 public:
  // Slot 49 of ZORIProductInSession. The geometry object (the part), no
  // reference added, or null (assemblies, unloaded instances).
  virtual ZORBaseUnknown* GetShapeObject() = 0;
  // 0 when the product has a representation (a geometry object), else E_FAIL.
  virtual ZORResult GetShapeRepresentation(int* representation, int flag) = 0;
  // 0 and "Default" when the product has a representation, else E_FAIL and "".
  virtual ZORResult GetShapeRepresentationName(ZORUnicodeString& name, int* representation,
                                               int flag) = 0;
  // "Default": the geometry object (no reference added); other names: null.
  virtual ZORBaseUnknown* GetLinkable(const char* name) = 0;
};
using ZORIProductInSession_var = ZORVar<ZORIProductInSession>;
