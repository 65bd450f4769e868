#pragma once
#include "math/ZORMath3x3Matrix.h"
#include "math/ZORMathPoint.h"
#include "math/ZORMathTransformation.h"
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"
#include "system/ZORUnicodeString.h"

// Exact measurement of an object's geometry, in SI units.
//
// Each object keeps a positioning (mm; the identity at start) and a
// granularity (1 at start). Results are per unit density, expressed in
// absolute axes through the positioning T = (R, t): centres T(g)·0.001 (m),
// matrices R·J·Rᵀ at the centre (J_A in m⁴ for surfaces, J_V in m⁵ for
// volumes). Arrays are allocated with new[] and released by the caller with
// delete[]; they are null when the count is 0. With nothing to measure the
// results answer E_FAIL with count 0.
class ZOR_HOST_EXPORT ZORISiMeasureOperations : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORISiMeasureOperations)
 public:
  virtual ZORResult SetPositioning(const ZORMathTransformation& placement) = 0;
  // 1: one result per body of a part; 0: the main body only.
  virtual ZORResult SetGranularity(int granularity) = 0;
  // Mutually exclusive: volume when the geometry holds a closed shell, else
  // surface when it has faces; compound for legacy compounds only. Answer 0 or 1.
  virtual int IsSurface() = 0;
  virtual int IsVolume() = 0;
  virtual int IsCompound() = 0;
  // The first and second type queries: the geometry holds points only (no
  // edge, no face), or wires (free edges) and no face. 0 for compounds.
  virtual int IsPoint() = 0;
  virtual int IsWire() = 0;
  // Per result: area (m²), area centroid (m), J_A (m⁴), surface density
  // (kg/m² per mm of thickness: material kg/m³ × 0.001, default 10.0), name.
  virtual ZORResult GetSurfaceResults(double*& areas, ZORMathPoint*& centres,
                                      ZORMath3x3Matrix*& matrices, double*& densities,
                                      ZORUnicodeString*& names, int& count) = 0;
  // Per result: boundary area (m²), volume (m³), centroid (m), J_V (m⁵),
  // density (kg/m³, default 1000.0), name.
  virtual ZORResult GetVolumeResults(double*& areas, double*& volumes, ZORMathPoint*& centres,
                                     ZORMath3x3Matrix*& matrices, double*& densities,
                                     ZORUnicodeString*& names, int& count) = 0;
};
using ZORISiMeasureOperations_var = ZORVar<ZORISiMeasureOperations>;
