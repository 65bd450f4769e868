#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"

// Inertia of a planar reference surface, served by an extension of another
// application. SI units; centre and axes as in ZORIInertia (the axes are the
// nine GetCoef coefficients of the matrix whose columns are the axes).
class ZOR_HOST_EXPORT ZORIInertia2D : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIInertia2D)
public:
  // Slot 1. Centre (m), principal axes, area (m²) and the two in-plane
  // principal moments (kg·m²).
  virtual ZORResult GetSurfaceInertia(double center[3], double axes[9], double* area,
                                      double moments[2]) = 0;
  // Slot 2. Section properties of a single-face surface from the beam
  // analysis of its underlying object. `first` is only cleared.
  virtual ZORResult GetSectionProperties(double* first, double second[2], double third[2]) = 0;
};
using ZORIInertia2D_var = ZORVar<ZORIInertia2D>;

template <class T> class TIE_ZORIInertia2D : public ZORTie<ZORIInertia2D, T> {
public:
  using ZORTie<ZORIInertia2D, T>::ZORTie;
  ZORResult GetSurfaceInertia(double center[3], double axes[9], double* area,
                              double moments[2]) override {
    return this->Impl()->GetSurfaceInertia(center, axes, area, moments);
  }
  ZORResult GetSectionProperties(double* first, double second[2], double third[2]) override {
    return this->Impl()->GetSectionProperties(first, second, third);
  }
};
