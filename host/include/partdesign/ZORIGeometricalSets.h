#pragma once
// Geometrical sets and the part-design links that the body collection walks:
// the non-ordered set marker, descendants, the part of a feature, the view
// manager of a part (the axis-system interface has its own header).
#include "math/ZORMathAxis.h"
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"
#include "partdesign/ZORIMf3DAxisSystem.h"
#include "system/ZORListsOfObjects.h"
#include "system/ZORUnicodeString.h"

// Served by non-ordered geometrical sets ("HybridBody").
class ZOR_HOST_EXPORT ZORIMmiNonOrderedGeometricalSet : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIMmiNonOrderedGeometricalSet)
 public:
  // 1 for every object that serves the interface.
  virtual int IsNonOrderedSet() = 0;
};
using ZORIMmiNonOrderedGeometricalSet_var = ZORVar<ZORIMmiNonOrderedGeometricalSet>;

// The objects below a body or set, at any depth.
class ZOR_HOST_EXPORT ZORIDescendants : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIDescendants)
 public:
  // Appends to `out` every descendant answering `ifaceName` (depth first,
  // in tree order), one reference per entry. Null name: nothing.
  virtual void GetAllChildren(const char* ifaceName, ZORListValZORBaseUnknown_var& out) = 0;
  // Removal of one child: the direct child `child` (by identity) leaves this
  // object, its document and the document's root container, with everything
  // below it; this object's reference on it goes. E_FAIL for null or an
  // object that is no direct child.
  virtual ZORResult RemoveChild(ZORBaseUnknown* child) = 0;
};
using ZORIDescendants_var = ZORVar<ZORIDescendants>;

// A feature, body or set of a part.
class ZOR_HOST_EXPORT ZORIMechanicalFeature : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIMechanicalFeature)
 public:
  // The part of the object (no reference added), or null.
  virtual ZORBaseUnknown* GetPart() = 0;
};
using ZORIMechanicalFeature_var = ZORVar<ZORIMechanicalFeature>;

// The views of a part.
class ZOR_HOST_EXPORT ZORIMfViewManager : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIMfViewManager)
 public:
  // Slot 3 of ZORIMfViewManager. Writes the label of the current view
  // (" " unless a fixture set another); S_OK.
  virtual ZORResult GetCurrentViewLabel(ZORUnicodeString& label) = 0;
};
using ZORIMfViewManager_var = ZORVar<ZORIMfViewManager>;

