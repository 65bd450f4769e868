#pragma once
// Mass properties declared on a product or a part instead of measured: an
// inertia equivalent. A knowledge parameter set ("ZORIMoxParameterSet")
// published directly under the product's reference (or under the part)
// holds 14 parameters:
//   "Equivalent_IsSurface", "Equivalent_IsVolume"     Booleans
//   "Equivalent_Area" (m²), "Equivalent_Volume" (m³), "Equivalent_Mass" (kg)
//   "Equivalent_COGx", "Equivalent_COGy", "Equivalent_COGz"
//                      centre of gravity in the storage unit of their
//                      magnitude (mm for lengths), stored x 0.001 (m)
//   "Equivalent_MatGxx", "...yy", "...zz", "...xy", "...xz", "...yz"
//                      inertia matrix at G (kg·m², tensor form, symmetric)
// Each dimension is read as its SI value converted into the storage unit of
// its magnitude. The values are given in the product's (part's) own axes;
// an object holding an equivalent keeps them placed in the root axes.
#include <memory>

#include "ZORQelInertiaExport.h"
#include "measure/ZORSiMeasureItemType.h"
#include "partdesign/ZORIPrtPart.h"
#include "product/ZORIProduct.h"

class ZORIParmPublisher;
class ZORMathPoint;
class ZORMath3x3Matrix;
class ZORMeasureInertia;

class ZOR_QEL_EXPORT ZORMeasureEquivalentInertia {
public:
  // Creation. Without values: no measure. With values (SI; centre in m,
  // matrix at G in kg·m², in the product's own axes): as Set.
  ZORMeasureEquivalentInertia();
  ZORMeasureEquivalentInertia(ZORIProduct_var& product, int equivalent);
  ZORMeasureEquivalentInertia(ZORIPrtPart_var& part, ZORIProduct_var& product, int equivalent);
  ZORMeasureEquivalentInertia(ZORIProduct_var& product, double area, double volume, double mass,
                              ZORMathPoint& center, ZORMath3x3Matrix& matrix,
                              ZORSiMeasureItemType type, int equivalent);
  ZORMeasureEquivalentInertia(ZORIPrtPart_var& part, ZORIProduct_var& product, double area,
                              double volume, double mass, ZORMathPoint& center,
                              ZORMath3x3Matrix& matrix, ZORSiMeasureItemType type, int equivalent);
  // With the area, volume, mass, centre, matrix at G and item type of values.
  ZORMeasureEquivalentInertia(ZORIProduct_var& product, ZORMeasureInertia& values, int equivalent);
  ZORMeasureEquivalentInertia(ZORIPrtPart_var& part, ZORIProduct_var& product,
                              ZORMeasureInertia& values, int equivalent);
  // Copies hold their own copy of the measure.
  ZORMeasureEquivalentInertia(const ZORMeasureEquivalentInertia& other);
  ZORMeasureEquivalentInertia& operator=(const ZORMeasureEquivalentInertia& other);
  ~ZORMeasureEquivalentInertia();

  // Stores the flag and the product (part), drops the measure held, and with
  // a non-zero flag makes a new one from the values placed in the root axes
  // by the absolute position of the product (part form: of the stored
  // product, the identity without one): G and the matrix moved, density
  // derived from mass and area or volume, principal moments and axes of the
  // moved matrix. Such a measure is not of the default density.
  void Set(int equivalent, ZORIProduct_var& product, double area, double volume, double mass,
           ZORMathPoint& center, ZORMath3x3Matrix& matrix, ZORSiMeasureItemType type);
  void Set(int equivalent, ZORIPrtPart_var& part, double area, double volume, double mass,
           ZORMathPoint& center, ZORMath3x3Matrix& matrix, ZORSiMeasureItemType type);

  // The measure in root axes (owned by this object), or null.
  const ZORMeasureInertia* GetMeasureInertia() const { return measure_.get(); }
  void GetProduct(ZORIProduct_var& product) const { product = product_; }
  void GetPart(ZORIPrtPart_var& part) const { part = part_; }
  int IsInertialEquivalent() const { return isInertialEquivalent_; }

  // Searches the equivalent parameter sets of the product (its reference's
  // direct sets, then those of its geometry part) or of the part; the first
  // complete set is written into *measure (reset first): area, volume, mass,
  // centre (m), matrix at G and item type, in the object's own axes, with no
  // density, moments or axes. Returns 1 when written; 0 for a null argument,
  // no complete set, or a set whose two flags are both true or both false
  // (the measure is then left reset).
  static int ComputeIsAnEquivalent(ZORIProduct_var& product, ZORMeasureInertia* measure);
  static int ComputeIsAnEquivalent(ZORIPrtPart_var& part, ZORMeasureInertia* measure);

private:
  // Reads one candidate set into values[14] (order of the parameter names);
  // 1 when all 14 values were read. A parameter of the wrong kind under one
  // of the names refuses the set (0).
  static int ComputeEquivalentParameterSet(ZORIParmPublisher* set, double* values);
  // Writes values[14] into measure (reset first); 1 when done.
  static int SetEquivalentToMeasureInertia(const double* values, ZORMeasureInertia* measure);
  // The first complete direct set of publisher into values[14]; 1 when found.
  static int SearchDirectSets(ZORIParmPublisher* publisher, double* values);
  void Place(double area, double volume, double mass, ZORMathPoint& center,
             ZORMath3x3Matrix& matrix, ZORSiMeasureItemType type);

  int isInertialEquivalent_ = 0;
  ZORIProduct_var product_;
  ZORIPrtPart_var part_;
  std::unique_ptr<ZORMeasureInertia> measure_;
};
