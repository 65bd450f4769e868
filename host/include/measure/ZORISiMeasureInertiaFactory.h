#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"
#include "path/ZORPathElement.h"
#include "system/ZORUnicodeString.h"

class ZORISpecObject;
using ZORISpecObject_var = ZORVar<ZORISpecObject>;

// Factory of inertia measures, served by measure containers and analysis results.
class ZOR_HOST_EXPORT ZORISiMeasureInertiaFactory : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORISiMeasureInertiaFactory)
 public:
  // Makes a new inertia measure feature from the values of one measurement
  // (SI units; the origin of the axis-system coordinates in millimetres) and
  // hands it out in `feature` (set to null first). S_OK or E_FAIL.
  virtual ZORResult CreateMeasureInertia(
      const ZORUnicodeString& nameKey, const ZORUnicodeString& productName,
      const ZORUnicodeString& leafName, ZORPathElement** paths, int pathCount,
      ZORPathElement* axisSystemPath, int nbEquiv, int itemType, double area, double volume,
      double density, double mass, const double* cofg, const double* inertiaMat,
      const double* inertiaMoment, const double* inertiaAxis, const double* boundBoxO,
      const double* boundBoxL, const double* inertiaMatO, const double* inertiaMatAS,
      const double* aSystemCoord, const int* customization, ZORISpecObject_var& feature,
      int granularity) = 0;
};
using ZORISiMeasureInertiaFactory_var = ZORVar<ZORISiMeasureInertiaFactory>;

template <class T>
class TIE_ZORISiMeasureInertiaFactory : public ZORTie<ZORISiMeasureInertiaFactory, T> {
 public:
  using ZORTie<ZORISiMeasureInertiaFactory, T>::ZORTie;
  ZORResult CreateMeasureInertia(const ZORUnicodeString& a1, const ZORUnicodeString& a2,
                                 const ZORUnicodeString& a3, ZORPathElement** a4, int a5,
                                 ZORPathElement* a6, int a7, int a8, double a9, double a10,
                                 double a11, double a12, const double* a13, const double* a14,
                                 const double* a15, const double* a16, const double* a17,
                                 const double* a18, const double* a19, const double* a20,
                                 const double* a21, const int* a22, ZORISpecObject_var& a23,
                                 int a24) override {
    return this->Impl()->CreateMeasureInertia(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12,
                                              a13, a14, a15, a16, a17, a18, a19, a20, a21, a22,
                                              a23, a24);
  }
};
