#pragma once
#include "feature/ZORISpecAttrAccess.h"
#include "feature/ZORSpecAttrKey.h"

// Key accessors of the measure start-ups' attributes. Each answers a new key
// (one reference for the caller) of the attribute for the feature behind the
// access, or null when the access is null or the feature does not define the
// attribute (a feature of another type, or an older measure that lacks it).
// The attribute names are the accessor names without "GetKeyMEASURE_INERTIA"
// or "GetKeyMEASURE": GetKeyMEASURE_INERTIA_CoFG reaches "_CoFG",
// GetKeyMEASURESelection1 reaches "Selection1".
#define ZOR_MEASURE_INERTIA_KEYS(X)                                                        \
  X(_Father) X(_ProductName) X(_LeafName) X(_Selection) X(IndexExternalForMultiSel)         \
  X(_NbEquiv) X(_ItemType) X(_Area) X(_Volume) X(_Density) X(_Mass) X(_CoFG) X(_InertiaMat) \
  X(_InertiaMatO) X(_InertiaMatAS) X(_ASystemCoord) X(_BoundBoxO) X(_BoundBoxL)              \
  X(_InertiaAxis) X(_InertiaMoment) X(_Customization) X(_ASystemPathElem) X(_Granularity)    \
  X(_UpDateStamp) X(_SpecObject) X(_ASystemSpecObj) X(_ASystemUpdateStamp) X(_MeasShownElems)

#define ZOR_MEASURE_KEYS(X)                                                              \
  X(Selection1) X(Selection2) X(IndexExternalForMultiSel) X(SpecObjList1) X(SpecObjList2) \
  X(SpecObject1) X(SpecObject2) X(UpdateStampList1) X(UpdateStampList2) X(UpDateInt1)     \
  X(UpDateInt2) X(AxisSystem) X(AxisSystemUpdateStamp) X(_MeasShownElems)                 \
  X(NewCustomization) X(ContextCreation) X(ListOfCenterOfGravity) X(ExternalMOXAttribut)  \
  X(ExternalMOXAttributSign)

class ZOR_HOST_EXPORT ZORKeySetZORSiMuStUpDocument {
 public:
#define ZOR_KEYSET_MI(name) static ZORSpecAttrKey* GetKeyMEASURE_INERTIA##name(ZORISpecAttrAccess* access);
#define ZOR_KEYSET_M(name) static ZORSpecAttrKey* GetKeyMEASURE##name(ZORISpecAttrAccess* access);
  ZOR_MEASURE_INERTIA_KEYS(ZOR_KEYSET_MI)
  ZOR_MEASURE_KEYS(ZOR_KEYSET_M)
#undef ZOR_KEYSET_MI
#undef ZOR_KEYSET_M
  // The key of the attribute `name` of the feature behind `access`, or null.
  static ZORSpecAttrKey* GetKey(ZORISpecAttrAccess* access, const char* name);
};
