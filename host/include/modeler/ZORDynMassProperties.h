#pragma once
#include "math/ZORMath3x3Matrix.h"
#include "math/ZORMathPoint.h"
#include "modeler/ZORBody.h"
#include "modeler/ZORCell.h"
#include "modeler/ZORTopData.h"
#include "object/ZORHostExport.h"
#include "object/ZORObjectCount.h"

// Mass properties of a body (3-D) or of faces (2-D), per unit density, mm,
// in the body's own frame. Made by the creation functions below; the creator
// deletes the operator.
class ZOR_HOST_EXPORT ZORDynMassProperties3D {
 public:
  virtual ~ZORDynMassProperties3D();
  // Area of all faces (mm²).
  double GetArea() const { return area_; }
  // Volume of the closed shells (mm³); 0 for a skin.
  double GetVolume() const { return volume_; }
  // Volume centroid; the area centroid for a skin (mm).
  ZORMathPoint GetCenterOfGravity() const { return centre_; }
  // J_V at the centre (mm⁵); J_A at the area centroid for a skin (mm⁴).
  ZORMath3x3Matrix GetInertiaMatrix() const { return inertia_; }

 private:
  friend ZORDynMassProperties3D* ZORDynCreateMassProperties3D(ZORTopData*, ZORBody*);
  ZORDynMassProperties3D() = default;
  double area_ = 0.0, volume_ = 0.0;
  ZORMathPoint centre_;
  ZORMath3x3Matrix inertia_;
  ZORCountedObject counted_{"ZORDynMassProperties3D"};
};

class ZOR_HOST_EXPORT ZORDynMassProperties2D {
 public:
  virtual ~ZORDynMassProperties2D();
  double GetArea() const { return area_; }
  // Area centroid (mm).
  ZORMathPoint GetCenterOfGravity() const { return centre_; }
  // J_A at the area centroid (mm⁴).
  ZORMath3x3Matrix GetInertiaMatrix() const { return inertia_; }

 private:
  friend ZORDynMassProperties2D* ZORDynCreateMassProperties2D(ZORTopData*, ZORListPtrZORFace*);
  ZORDynMassProperties2D() = default;
  double area_ = 0.0;
  ZORMathPoint centre_;
  ZORMath3x3Matrix inertia_;
  ZORCountedObject counted_{"ZORDynMassProperties2D"};
};

// A new operator for the body: with closed shells its volume properties,
// with faces only its area properties; null without faces, for a null body or
// a measure that is zero. Injection point modeler.create3D (Null).
ZOR_HOST_EXPORT ZORDynMassProperties3D* ZORDynCreateMassProperties3D(ZORTopData* data,
                                                                     ZORBody* body);
// A new operator for the faces (any bodies; a face listed twice counts
// twice); null for a null or empty list or a null entry. Injection point
// modeler.create2D (Null).
ZOR_HOST_EXPORT ZORDynMassProperties2D* ZORDynCreateMassProperties2D(ZORTopData* data,
                                                                     ZORListPtrZORFace* faces);
