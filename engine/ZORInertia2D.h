#pragma once
// The inertia of the host's reference surfaces (late type "ZORRSurImpl") for
// other applications: ZORIInertia2D, served only while the environment
// variable "KELDO_QEL_Inertia2D" is set (whatever its value). No state.
#include "ZORQelRegistration.h"

class ZORInertia2D : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORInertia2D)
public:
  ZORInertia2D() = default;

  // The surface measured in planar mode: centre (m), principal axes (the
  // GetCoef coefficients of the matrix whose columns are the axes), area
  // (m²) and the two in-plane principal moments (kg·m², at the surface
  // density). Every pointer must be given: E_FAIL before anything is
  // written otherwise. E_FAIL, with zero outputs, for an object that is not
  // a reference surface or a surface that is not planar.
  ZORResult GetSurfaceInertia(double center[3], double axes[9], double* area, double moments[2]);
  // Section properties of a single-face surface from the beam analysis of
  // its underlying object: values 13 and 14 of its record into second, 18
  // and 19 (x 0.001) into third; first is only cleared. The analysis's
  // result; E_FAIL for a null pointer (nothing written), a surface of no or
  // several faces, or no analysis (outputs 0). After a failed analysis the
  // outputs stay 0.
  ZORResult GetSectionProperties(double* first, double second[2], double third[2]);
};
