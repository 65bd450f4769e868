#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"
#include "system/ZORListsOfObjects.h"

// A product: a reference product (the root of a document) or an instance of
// one inside an assembly.
class ZOR_HOST_EXPORT ZORIProduct : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIProduct)
 public:
  // Slot 1 of ZORIProduct. The reference product (a reference answers itself),
  // no reference added.
  virtual ZORIProduct* GetReferenceProduct() = 0;
  // A new list of the direct children answering `ifaceName` ("ZORIProduct"),
  // in instance order, or null when there are none.
  virtual ZORListValZORBaseUnknown_var* GetChildren(const char* ifaceName = "ZORIProduct") = 0;
  virtual int GetChildrenCount() = 0;
  // The father product (no reference added), null for a root.
  virtual ZORIProduct* GetFatherProduct() = 0;
  // The product query with argument -1: 1 when the product has a geometry
  // object holding geometry, or has a child (at any depth) that has one; else 0.
  virtual int GetShapeStatus(int which) = 0;
  // The product query with argument 0: the part of its geometry object (no
  // reference added), or null.
  virtual ZORBaseUnknown* GetPart(int which) = 0;
};
using ZORIProduct_var = ZORVar<ZORIProduct>;
