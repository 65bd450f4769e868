#pragma once
#include <memory>

#include "ZORQelInertiaExport.h"
#include "math/ZORMath3x3Matrix.h"
#include "math/ZORMathLine.h"
#include "math/ZORMathPoint.h"
#include "math/ZORMathTransformation.h"
#include "measure/ZORSiMeasureItemType.h"
#include "system/ZORUnicodeString.h"

class ZORRepPath;

// The mass properties of one measured item, in SI units:
//   lengths and coordinates m, area m², volume m³, mass kg, inertia kg·m²,
//   density kg/m³ for volume items and kg/m² for surface items.
// Inertia matrices are tensors (off-diagonals are the negated products of
// inertia, see inertia/ZORInertiaConventions.h), in absolute axes: at the
// centre of gravity G, at the origin O, at a user point P, and in a user axis
// system AS (expressed in its axes). An all-planar total shows its matrix at
// G, and its sub-results theirs, in the total's principal frame; each such
// record keeps the matrix in absolute axes (GetAbsoluteInertiaMatrix).
// Principal axes are the columns of their matrix, in the order of the
// principal moments.
//
// Cleaning rule: every value stored through a setter (area, volume, density,
// mass, G, the four matrices, the principal moments) whose magnitude is below
// 1e-100 is stored as 0; area, volume and mass are never negative. Principal
// axes and the bounding box are stored as given. A density of -1.0 marks
// mixed densities.
//
// The record owns its representation path (deleted with it, duplicated by
// copies).
class ZOR_QEL_EXPORT ZORMeasureInertia {
public:
  // Creation
  // An empty record: values 0, density 1000.0, item type ItemNone, default
  // density, material "DEFAULT_MATERIAL_LABEL", no path, granularity mode 0.
  ZORMeasureInertia();
  explicit ZORMeasureInertia(ZORUnicodeString productName);
  // An empty record with that name, then the thirteen-value SetMeasureInertia
  // with these values, default density 1 and "DEFAULT_MATERIAL_LABEL". G and
  // matrixAtG are cleaned in place; moments (3), boxOrigin (3) and
  // boxLength (3) may be null (then left at 0).
  ZORMeasureInertia(ZORUnicodeString productName, double area, double volume, double density,
                    double mass, ZORMathPoint& G, ZORMath3x3Matrix& matrixAtG, double* moments,
                    const ZORMath3x3Matrix& principalAxes, const double* boxOrigin,
                    const double* boxLength, ZORSiMeasureItemType itemType);
  // Deep copy of the values of source (see SetMeasureInertia(const
  // ZORMeasureInertia*)); validity is recomputed and the granularity mode
  // stays 0. A null source gives a reset record with empty name and material.
  explicit ZORMeasureInertia(const ZORMeasureInertia* source);
  // Exact copies of every field (flags and granularity mode included); the
  // copy holds its own duplicate of the path.
  ZORMeasureInertia(const ZORMeasureInertia& other);
  ZORMeasureInertia& operator=(const ZORMeasureInertia& other);
  virtual ~ZORMeasureInertia();

  // 0 for a record, 1 for an assembly.
  virtual int IsAAssembly() const { return 0; }
  // The sub-result at index; always null for a record.
  virtual const ZORMeasureInertia* GetMeasureInertiaOfList(int index) const;
  // A new copy of the same dynamic type (an assembly copies its sub-results);
  // the caller owns it.
  virtual ZORMeasureInertia* Clone() const;

  // Values
  double GetArea() const { return area_; }       // m²
  double GetVolume() const { return volume_; }   // m³
  double GetDensity() const { return density_; } // kg/m³ or kg/m²; -1.0 mixed
  double GetMass() const { return mass_; }       // kg
  ZORMathPoint GetInertiaCenter() { return center_; }
  const ZORMathPoint& GetInertiaCenter() const { return center_; } // G, m
  ZORMath3x3Matrix GetInertiaMatrix() { return matrix_; }
  const ZORMath3x3Matrix& GetInertiaMatrix() const { return matrix_; } // at G, kg·m²
  // The matrix at G in absolute axes (kg·m²), the one every sum, transfer
  // and copy starts from. It is GetInertiaMatrix, unless the record shows its
  // matrix at G in another frame (ShowInertiaMatrixInFrame).
  const ZORMath3x3Matrix& GetAbsoluteInertiaMatrix() const {
    return showsOtherFrame_ ? absoluteMatrix_ : matrix_;
  }
  ZORMath3x3Matrix GetInertiaMatrixO() { return matrixO_; }
  const ZORMath3x3Matrix& GetInertiaMatrixO() const { return matrixO_; }
  ZORMath3x3Matrix GetInertiaMatrixP() { return matrixP_; }
  const ZORMath3x3Matrix& GetInertiaMatrixP() const { return matrixP_; }
  ZORMath3x3Matrix GetInertiaMatrixAS() { return matrixAS_; }
  const ZORMath3x3Matrix& GetInertiaMatrixAS() const { return matrixAS_; }
  ZORMath3x3Matrix GetPrincipalAxes() { return axes_; }
  const ZORMath3x3Matrix& GetPrincipalAxes() const { return axes_; }
  // Copies three values (kg·m², m, m); a null pointer is ignored.
  void GetMoment(double moments[3]) const;
  void GetBoundingBoxOrigin(double origin[3]) const;
  void GetBoundingBoxLength(double length[3]) const;
  const ZORUnicodeString& GetProductName() const { return productName_; }
  const ZORUnicodeString& GetMaterialLabel() const { return materialLabel_; }
  const int& GetGranularityMode() const { return granularityMode_; }
  ZORSiMeasureItemType GetItemType() const { return itemType_; }
  // The owned path, lent (null when none).
  ZORRepPath* GetRepPath() const { return repPath_.get(); }
  int IsMeasureValid() const { return isMeasureValid_; }
  int IsAxesValid() const { return isAxesValid_; }
  int IsDefaultDensity() const { return isDefaultDensity_; }
  int IsEquivalent() const { return isEquivalent_; }
  void Print() const {}

  // Single-field setters (validity is not recomputed)
  void SetArea(double area);       // cleaned, negative -> 0
  void SetVolume(double volume);   // cleaned, negative -> 0
  void SetMass(double mass);       // cleaned, negative -> 0
  void SetDensity(double density); // cleaned; keeps its sign
  // Clean the caller's object in place, then store it.
  void SetInertiaCenter(ZORMathPoint& G);
  // Also the matrix in absolute axes (a frame shown before is dropped).
  void SetInertiaMatrix(ZORMath3x3Matrix& matrix);
  // Shows `shown`, the matrix at G expressed in another frame (cleaned in
  // place), and keeps `absolute`, the same matrix in absolute axes.
  void ShowInertiaMatrixInFrame(ZORMath3x3Matrix& shown, const ZORMath3x3Matrix& absolute);
  void SetInertiaMatrixO(ZORMath3x3Matrix& matrix);
  void SetInertiaMatrixP(ZORMath3x3Matrix& matrix);
  void SetInertiaMatrixAS(ZORMath3x3Matrix& matrix);
  void SetPrincipalMoments(double moments[3]); // null ignored
  // Stored unchanged.
  void SetPrincipalAxes(const ZORMath3x3Matrix& axes);
  void SetBoundingBoxOrigin(const double origin[3]); // null ignored
  void SetBoundingBoxLength(const double length[3]); // null ignored
  void SetItemType(ZORSiMeasureItemType itemType) { itemType_ = itemType; }
  void SetIsEquivalent(int isEquivalent) { isEquivalent_ = isEquivalent; }
  void SetGranularityMode(int mode) { granularityMode_ = mode; }
  // IsDefaultDensity := the value truncated towards zero.
  void SetDefaultDensity(double isDefault);
  void SetProductName(ZORUnicodeString name) { productName_ = std::move(name); }
  void SetMaterialName(ZORUnicodeString label) { materialLabel_ = std::move(label); }
  // The record owns path from now on. A different path replaces (deletes) the
  // one held; the same pointer again changes nothing.
  void SetRepPath(ZORRepPath* path);

  // Composite setters (each ends with ComputeMeasureValid)
  // The density is derived from mass and size (see DeriveDensity below); the
  // matrix at G (a copy of matrixAtG) is divided by it when divideByDensity
  // is non-zero and the density exceeds 1e-27; G is cleaned in place; the
  // given moments (3, null: kept) and axes are stored; with a position, G and
  // the matrix are then moved by it (UpdatePosition).
  void SetMeasureInertia(double area, double volume, double mass, ZORMathPoint& G,
                         const ZORMath3x3Matrix& matrixAtG, double* moments,
                         const ZORMath3x3Matrix& principalAxes, ZORSiMeasureItemType itemType,
                         int isEquivalent, int divideByDensity,
                         const ZORMathTransformation* position, double densityMarker);
  // The same, with the principal moments and axes computed from the stored
  // (moved) matrix at G.
  void SetMeasureInertiaAndUpdate(double area, double volume, double mass, ZORMathPoint& G,
                                  const ZORMath3x3Matrix& matrixAtG, ZORSiMeasureItemType itemType,
                                  int isEquivalent, int divideByDensity,
                                  const ZORMathTransformation* position, double densityMarker);
  // Every value given: G and matrixAtG are cleaned in place; moments (3) are
  // cleaned in place; axes and box stored as given (null arrays: kept).
  void SetMeasureInertia(double area, double volume, double density, double mass, ZORMathPoint& G,
                         ZORMath3x3Matrix& matrixAtG, double* moments,
                         const ZORMath3x3Matrix& principalAxes, const double* boxOrigin,
                         const double* boxLength, ZORSiMeasureItemType itemType,
                         int isDefaultDensity, ZORUnicodeString materialLabel);
  // The scalar values, G and the matrix at G only (G and matrix cleaned in place).
  void SetMeasureInertia(double area, double volume, double density, double mass, ZORMathPoint& G,
                         ZORMath3x3Matrix& matrixAtG, ZORSiMeasureItemType itemType);
  // Reset, then a deep copy of source: values by the setter rules (the
  // matrix at G as shown and in absolute axes), validity recomputed (an
  // invalid copy is reset again), then name, matrices at O, P and AS, a
  // duplicate of the path and IsEquivalent. The granularity mode is
  // not copied. Null: the record stays reset. source == this: nothing.
  void SetMeasureInertia(const ZORMeasureInertia* source);

  // Computations
  // IsMeasureValid: surface and planar items need area >= 1e-18, volume items
  // volume >= 1e-27 (else the record is reset); other kinds are invalid.
  // IsAxesValid: 0 when a principal-axis column is below 1e-9 in all three
  // components or a column of the matrix at G below 1e-27, else 1.
  void ComputeMeasureValid();
  // Principal moments (ascending) and axes of the matrix at G into the
  // outputs; the record is unchanged. 1, or 0 (outputs zeroed when given)
  // when an output is null or the host fails.
  int ComputeMomentAndMainAxis(double moments[3], ZORMath3x3Matrix* axes) const;
  // Moment of inertia (kg·m²) about line (m), from G, the principal moments
  // and axes; the weight of the transfer term is the mass when byMass is
  // non-zero, else the area (surface, planar) or volume (volume). Returns the
  // host's answer (1 when computed); 0 with moment untouched when line is
  // null or the record or its axes are not valid.
  int ComputeInertiaMomentToAxes(const ZORMathLine* line, double& moment, int byMass) const;
  // Inertial bounding box of path along the record's principal axes at G:
  // origin (the corner of smallest principal coordinates, m) and the lengths
  // along the three axes (m). itemType: 2 surface, 3 volume. 1 when found;
  // 0 with the outputs untouched for a null path, else 0 with them zeroed.
  int ComputeInertiaBoundingBox(int itemType, ZORRepPath* path, double origin[3],
                                double length[3]) const;
  // G := T(G); matrix at G := R·M·Rᵀ with R the linear part of T (also the
  // one in absolute axes). Nothing else moves.
  void UpdatePosition(const ZORMathTransformation& T);
  // Resets every value, flag and the path; the product name, the material
  // label and the granularity mode stay.
  void Init();

  // Static inertia arithmetic (each returns 1 when done, 0 when not)
  // Matrix at P from the matrix at G of a body of this mass.
  // The label of the default material, made once for the process.
  static const ZORUnicodeString& DefaultMaterialLabel();
  static int ComputeInertiaMatrixtoPointP(const ZORMath3x3Matrix& matrixAtG, const ZORMathPoint& G,
                                          double mass, const ZORMathPoint& P,
                                          ZORMath3x3Matrix& out);
  // Matrix at G from the matrix at a point Q, with offset = G − Q.
  static int ComputeInertiaMatrixtoPointG(const ZORMath3x3Matrix& matrixAtPoint,
                                          const ZORMathPoint& offset, double mass,
                                          ZORMath3x3Matrix& out);
  // Matrix in the axis system (origin, axes R as columns): Rᵀ·X·R where X is
  // the matrix at the origin.
  static int ComputeInertiaMatrixtoAxisSystemAS(const ZORMath3x3Matrix& matrixAtG,
                                                const ZORMathPoint& G, double mass,
                                                const ZORMathPoint& origin,
                                                const ZORMath3x3Matrix& R, ZORMath3x3Matrix& out);
  // Rᵀ·M·R: M expressed in the frame whose axes are the columns of R.
  static int TransformInertiaMatrix(const ZORMath3x3Matrix& M, const ZORMath3x3Matrix& R,
                                    ZORMath3x3Matrix& out);
  // Principal moments (ascending) and axes (columns) of matrix. 0 when a
  // pointer is null or the host fails (outputs zeroed when given).
  static int ComputeMomentAndMainAxis(const ZORMath3x3Matrix* matrix, double moments[3],
                                      ZORMath3x3Matrix* axes);
  // Radius of gyration √(moment / mass) (m for kg·m² and kg). radius := 0;
  // 0 when mass <= 1e-27. A negative moment counts as 0.
  static int ComputeRadiusMoment(double moment, double mass, double& radius);
  // As the member form with the given G (m) and axes.
  static int ComputeInertiaBoundingBox(const ZORMathPoint* G, const ZORMath3x3Matrix* axes,
                                       int itemType, ZORRepPath* path, double origin[3],
                                       double length[3]);

protected:
  // The cleaning rule on the nine coefficients, in place.
  static void ValidInertiaMatrix(ZORMath3x3Matrix& matrix);
  // x, or 0 when |x| < 1e-100.
  static double CleanValue(double x);
  // The include-hidden flag of the bounding-box service: 1 unless only the
  // shown elements are measured.
  static int BoxIncludeHiddenFlag();

private:
  void CopyFieldsFrom(const ZORMeasureInertia& other);
  void DeepCopyFrom(const ZORMeasureInertia& source);
  static double DeriveDensity(ZORSiMeasureItemType itemType, double area, double volume,
                              double mass, double densityMarker);

  double area_ = 0.0;
  double volume_ = 0.0;
  double density_ = 1000.0;
  double mass_ = 0.0;
  ZORMathPoint center_;
  ZORMath3x3Matrix matrix_;
  // The matrix at G in absolute axes while matrix_ shows it in another frame.
  ZORMath3x3Matrix absoluteMatrix_;
  int showsOtherFrame_ = 0;
  double moments_[3] = {0.0, 0.0, 0.0};
  ZORMath3x3Matrix axes_;
  ZORMath3x3Matrix matrixO_;
  ZORMath3x3Matrix matrixP_;
  ZORMath3x3Matrix matrixAS_;
  double boxOrigin_[3] = {0.0, 0.0, 0.0};
  double boxLength_[3] = {0.0, 0.0, 0.0};
  ZORUnicodeString productName_;
  int granularityMode_ = 0;
  ZORUnicodeString materialLabel_;
  int isMeasureValid_ = 0;
  int isAxesValid_ = 0;
  ZORSiMeasureItemType itemType_ = ItemNone;
  int isDefaultDensity_ = 1;
  int isEquivalent_ = 0;
  std::unique_ptr<ZORRepPath> repPath_;
};
