#pragma once
#include "math/ZORMathAxis.h"
#include "math/ZORMathPlane.h"
#include "math/ZORMathPoint.h"
#include "math/ZORMathVector.h"
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"

// Measurable geometry of an object (mm).
//
// Kinds: 1 axis system, 2 product or part, 3 planar face, 4 other face,
// 5 solid (feature or body), 6 surface feature, 7 geometrical set holding
// geometry, 8 straight edge or line, 9 circle, 10 wire, 11 point or vertex.
class ZOR_HOST_EXPORT ZORIMeasurable : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIMeasurable)
 public:
  // S_OK and the kind, or E_FAIL with 0 when the object has no measurable kind.
  virtual ZORResult GetMeasurableKind(int& kind) = 0;
  // Slot 6 of ZORIMeasurable. A new measurable (owned by the caller) of the
  // same geometry moved by the axis system's transformation (origin and the
  // three directions as columns). E_FAIL with null for bad input.
  virtual ZORResult PlacedIn(const ZORMathAxis& axis, ZORIMeasurable*& out) = 0;
};
using ZORIMeasurable_var = ZORVar<ZORIMeasurable>;

class ZOR_HOST_EXPORT ZORIMeasurablePoint : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIMeasurablePoint)
 public:
  virtual ZORResult GetPoint(ZORMathPoint& point) = 0;
};
using ZORIMeasurablePoint_var = ZORVar<ZORIMeasurablePoint>;

class ZOR_HOST_EXPORT ZORIMeasurableLine : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIMeasurableLine)
 public:
  virtual ZORResult GetOrigin(ZORMathPoint& origin) = 0;
  // The unit direction.
  virtual ZORResult GetDirection(ZORMathVector& direction) = 0;
};
using ZORIMeasurableLine_var = ZORVar<ZORIMeasurableLine>;

class ZOR_HOST_EXPORT ZORIMeasurablePlane : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIMeasurablePlane)
 public:
  // Origin on the plane and two orthonormal directions; their cross product
  // is the outward normal of a face.
  virtual ZORResult GetPlane(ZORMathPlane& plane) = 0;
};
using ZORIMeasurablePlane_var = ZORVar<ZORIMeasurablePlane>;

class ZOR_HOST_EXPORT ZORIMeasurableAxisSystem : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIMeasurableAxisSystem)
 public:
  virtual ZORResult GetAxis(ZORMathAxis& axis) = 0;
};
using ZORIMeasurableAxisSystem_var = ZORVar<ZORIMeasurableAxisSystem>;
