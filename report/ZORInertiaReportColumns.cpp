/*
 * Defines the columns of the inertia report as one constant table. An entry joins a label key, a
 * magnitude, a test that decides whether the column is shown, a function that reads its value from
 * a row, and format settings. Callers fetch entries by index, run the test on the show context and
 * the value function on the row context. Magnitudes are turned into names separately, since some
 * depend on item type and mode. The order of the table is the order of the indices, so moving an
 * entry changes what an index means.
 */
#include "ZORInertiaReportColumns.h"

#include "ZORMeasureInertia.h"
#include "ZORMeasureInertiaAssembly.h"
#include "math/ZORMathAxis.h"
#include "math/ZORMathLine.h"
#include "math/ZORMathPoint.h"
#include "math/ZORMathVector.h"

namespace {

using Show = ZORReportShowContext;
using Row = ZORReportRowContext;
using M = ZORReportMagnitude;
// Short names that keep the table readable. Fixed is used for area, volume, density, mass, centre,
// principal moments and bounding box; the other columns use Display.
constexpr ZORReportCellFormat kFixed = ZORReportCellFormat::Fixed;
constexpr ZORReportCellFormat kDisplay = ZORReportCellFormat::Display;
// In the table, Bracket goes with magnitudes that have a dimension and Spaced with Scalar and
// Bool.
constexpr ZORReportHeaderForm kBracket = ZORReportHeaderForm::Bracket;
constexpr ZORReportHeaderForm kSpaced = ZORReportHeaderForm::Spaced;

// Display flags read by the report.
enum Flag {
  // The values are positions in the flags array of the show context, so they must match how the
  // caller fills it; changing one makes its columns follow another flag. The array needs at least
  // 14 entries, as Equivalent reads index 13.
  Volume = 1,
  Area = 2,
  COfG = 3,
  Density = 4,
  Mass = 5,
  Moments = 6,
  Axes = 7,
  InertiaMatrix = 8,
  Axis = 9,
  InertiaMatrixO = 10,
  InertiaMatrixP = 11,
  InertiaMatrixAS = 12,
  Equivalent = 13
};

// Without a flags array nothing counts as set, so every column is hidden.
bool Set(const Show& s, Flag f) { return s.flags && s.flags[f] != 0; }
// Mode 0 is the 3D case; any other mode hides the columns that use this test.
bool In3D(const Show& s) { return s.mode == 0; }

// The flag is a template argument so that each instance is a plain function of the context, which
// the table can store as a pointer. This one ignores the mode, while Shown3D also requires 3D.
// Within one flag they can differ: outside 3D, Moments still shows M1 and M2 but drops M3, and
// InertiaMatrix keeps IXX, IYY and IXY.
template <Flag F> bool Shown(const Show& s) { return Set(s, F); }
template <Flag F> bool Shown3D(const Show& s) { return Set(s, F) && In3D(s); }
// The point, axis system and axis columns also need their reference to be present. Their value
// functions dereference it without a check, so they may be called only for rows that have it.
bool ShownPoint(const Show& s) { return Set(s, InertiaMatrixP) && s.hasPoint && In3D(s); }
bool ShownAxisSystem(const Show& s) {
  return Set(s, InertiaMatrixAS) && s.hasAxisSystem && In3D(s);
}
bool ShownAxis(const Show& s) { return Set(s, Axis) && s.hasAxis && In3D(s); }

// Coordinate k (0: x, 1: y, 2: z).
double Coord(const ZORMathPoint& p, int k) {
  // Any k other than 0 or 1 gives z.
  return k == 0 ? p.GetX() : k == 1 ? p.GetY() : p.GetZ();
}
double Coord(const ZORMathVector& v, int k) {
  return k == 0 ? v.GetX() : k == 1 ? v.GetY() : v.GetZ();
}

// These four values go out as the result holds them, with no change of unit.
double AreaOf(const Row& r) { return r.row->GetArea(); }
double VolumeOf(const Row& r) { return r.row->GetVolume(); }
double DensityOf(const Row& r) { return r.row->GetDensity(); }
double MassOf(const Row& r) { return r.row->GetMass(); }
// Results hold metres; the storage unit of LENGTH is the millimetre.
template <int K> double Centre(const Row& r) {
  // A centre at 0.25 m is returned as 250 mm.
  return Coord(r.row->GetInertiaCenter(), K) * 1000.0;
}
template <int K> double Moment(const Row& r) {
  // The getter fills all three moments at once; K picks one. The zeros are what is returned if it
  // writes nothing.
  double moments[3] = {0.0, 0.0, 0.0};
  r.row->GetMoment(moments);
  return moments[K];
}
// Coefficient (i, j): row i, column j, 1-based.
template <int I, int J> double PrincipalAxes(const Row& r) {
  // The column is the axis and the row its component: A2Z is read from (3, 2), the z component of
  // the second axis.
  return r.row->GetPrincipalAxes().GetCoef(I, J);
}
// The off-diagonal columns read the lower triangle: IXY comes from (2, 1), IXZ from (3, 1) and IYZ
// from (3, 2). The matrices about the origin, the point and the axis system follow the same
// pattern.
template <int I, int J> double MatrixG(const Row& r) {
  return r.row->GetInertiaMatrix().GetCoef(I, J);
}
template <int I, int J> double MatrixO(const Row& r) {
  return r.row->GetInertiaMatrixO().GetCoef(I, J);
}
template <int I, int J> double MatrixP(const Row& r) {
  return r.row->GetInertiaMatrixP().GetCoef(I, J);
}
template <int I, int J> double MatrixAS(const Row& r) {
  return r.row->GetInertiaMatrixAS().GetCoef(I, J);
}
// Reference geometry is in millimetres already.
template <int K> double PointCoord(const Row& r) { return Coord(*r.point, K); }
template <int K> double SystemOrigin(const Row& r) { return Coord(r.axisSystem->GetOrigin(), K); }
// D picks the direction and K its coordinate, so V's z is <1, 2>. Any D other than 0 or 1 means
// the third direction.
template <int D, int K> double SystemDirection(const Row& r) {
  // Binding to a const reference works whether the getters return a reference or a value, as a
  // temporary would live until the end of the function.
  const ZORMathVector& v = D == 0   ? r.axisSystem->GetFirstDirection()
                           : D == 1 ? r.axisSystem->GetSecondDirection()
                                    : r.axisSystem->GetThirdDirection();
  return Coord(v, K);
}
template <int K> double AxisOrigin(const Row& r) { return Coord(r.axis->GetOrigin(), K); }
template <int K> double AxisDirection(const Row& r) { return Coord(r.axis->GetDirection(), K); }
// Moment and radius are taken from the row context, already worked out, and not from the measured
// result. No factor is applied, so the radius has to arrive in millimetres like the other lengths.
double AxisMoment(const Row& r) { return r.axisMoment; }
double AxisRadius(const Row& r) { return r.axisRadius; }
// Converted from metres like the centre. The box columns have no flag of their own: they appear
// with the principal axes.
template <int K> double BoxOrigin(const Row& r) {
  double origin[3] = {0.0, 0.0, 0.0};
  r.row->GetBoundingBoxOrigin(origin);
  return origin[K] * 1000.0;
}
template <int K> double BoxLength(const Row& r) {
  double length[3] = {0.0, 0.0, 0.0};
  r.row->GetBoundingBoxLength(length);
  return length[K] * 1000.0;
}
// A total row gives the number of equivalents in the assembly, or 0 without an assembly, and
// doesn't touch the row's result. Any other row gives 1 or 0. The column's magnitude is Bool, yet
// a total can be 3.
double EquivalentOf(const Row& r) {
  if (r.total) return static_cast<double>(r.assembly ? r.assembly->GetNbOfEquivalent() : 0);
  return r.row->IsEquivalent() ? 1.0 : 0.0;
}

// label key, magnitude, shown, value, cell, header, density, axis moment
const ZORReportColumn kColumns[kZORReportColumnCount] = {
    {"AreaLabel", M::Area, Shown<Area>, AreaOf, kFixed, kBracket, false, false},
    {"VolumeLabel", M::Volume, Shown3D<Volume>, VolumeOf, kFixed, kBracket, false, false},
    {"DensityLabel", M::Density, Shown3D<Density>, DensityOf, kFixed, kBracket, true, false},
    {"MassLabel", M::Mass, Shown3D<Mass>, MassOf, kFixed, kBracket, false, false},
    {"GXLabel", M::Length, Shown<COfG>, Centre<0>, kFixed, kBracket, false, false},
    {"GYLabel", M::Length, Shown<COfG>, Centre<1>, kFixed, kBracket, false, false},
    {"GZLabel", M::Length, Shown<COfG>, Centre<2>, kFixed, kBracket, false, false},
    {"M1Label", M::Inertia, Shown<Moments>, Moment<0>, kFixed, kBracket, false, false},
    {"M2Label", M::Inertia, Shown<Moments>, Moment<1>, kFixed, kBracket, false, false},
    {"M3Label", M::Inertia, Shown3D<Moments>, Moment<2>, kFixed, kBracket, false, false},
    {"A1XLabel", M::Scalar, Shown<Axes>, PrincipalAxes<1, 1>, kDisplay, kSpaced, false, false},
    {"A1YLabel", M::Scalar, Shown<Axes>, PrincipalAxes<2, 1>, kDisplay, kSpaced, false, false},
    {"A1ZLabel", M::Scalar, Shown<Axes>, PrincipalAxes<3, 1>, kDisplay, kSpaced, false, false},
    {"A2XLabel", M::Scalar, Shown<Axes>, PrincipalAxes<1, 2>, kDisplay, kSpaced, false, false},
    {"A2YLabel", M::Scalar, Shown<Axes>, PrincipalAxes<2, 2>, kDisplay, kSpaced, false, false},
    {"A2ZLabel", M::Scalar, Shown<Axes>, PrincipalAxes<3, 2>, kDisplay, kSpaced, false, false},
    {"A3XLabel", M::Scalar, Shown<Axes>, PrincipalAxes<1, 3>, kDisplay, kSpaced, false, false},
    {"A3YLabel", M::Scalar, Shown<Axes>, PrincipalAxes<2, 3>, kDisplay, kSpaced, false, false},
    {"A3ZLabel", M::Scalar, Shown<Axes>, PrincipalAxes<3, 3>, kDisplay, kSpaced, false, false},
    {"IXXLabel", M::Inertia, Shown<InertiaMatrix>, MatrixG<1, 1>, kDisplay, kBracket, false, false},
    {"IYYLabel", M::Inertia, Shown<InertiaMatrix>, MatrixG<2, 2>, kDisplay, kBracket, false, false},
    {"IZZLabel", M::Inertia, Shown3D<InertiaMatrix>, MatrixG<3, 3>, kDisplay, kBracket, false,
     false},
    {"IXYLabel", M::Inertia, Shown<InertiaMatrix>, MatrixG<2, 1>, kDisplay, kBracket, false, false},
    {"IXZLabel", M::Inertia, Shown3D<InertiaMatrix>, MatrixG<3, 1>, kDisplay, kBracket, false,
     false},
    {"IYZLabel", M::Inertia, Shown3D<InertiaMatrix>, MatrixG<3, 2>, kDisplay, kBracket, false,
     false},
    {"IOXXLabel", M::Inertia, Shown3D<InertiaMatrixO>, MatrixO<1, 1>, kDisplay, kBracket, false,
     false},
    {"IOYYLabel", M::Inertia, Shown3D<InertiaMatrixO>, MatrixO<2, 2>, kDisplay, kBracket, false,
     false},
    {"IOZZLabel", M::Inertia, Shown3D<InertiaMatrixO>, MatrixO<3, 3>, kDisplay, kBracket, false,
     false},
    {"IOXYLabel", M::Inertia, Shown3D<InertiaMatrixO>, MatrixO<2, 1>, kDisplay, kBracket, false,
     false},
    {"IOXZLabel", M::Inertia, Shown3D<InertiaMatrixO>, MatrixO<3, 1>, kDisplay, kBracket, false,
     false},
    {"IOYZLabel", M::Inertia, Shown3D<InertiaMatrixO>, MatrixO<3, 2>, kDisplay, kBracket, false,
     false},
    {"IPXXLabel", M::Inertia, ShownPoint, MatrixP<1, 1>, kDisplay, kBracket, false, false},
    {"IPYYLabel", M::Inertia, ShownPoint, MatrixP<2, 2>, kDisplay, kBracket, false, false},
    {"IPZZLabel", M::Inertia, ShownPoint, MatrixP<3, 3>, kDisplay, kBracket, false, false},
    {"IPXYLabel", M::Inertia, ShownPoint, MatrixP<2, 1>, kDisplay, kBracket, false, false},
    {"IPXZLabel", M::Inertia, ShownPoint, MatrixP<3, 1>, kDisplay, kBracket, false, false},
    {"IPYZLabel", M::Inertia, ShownPoint, MatrixP<3, 2>, kDisplay, kBracket, false, false},
    {"OXPtLabel", M::Length, ShownPoint, PointCoord<0>, kDisplay, kBracket, false, false},
    {"OYPtLabel", M::Length, ShownPoint, PointCoord<1>, kDisplay, kBracket, false, false},
    {"OZPtLabel", M::Length, ShownPoint, PointCoord<2>, kDisplay, kBracket, false, false},
    {"OX_AS_Label", M::Length, ShownAxisSystem, SystemOrigin<0>, kDisplay, kBracket, false, false},
    {"OY_AS_Label", M::Length, ShownAxisSystem, SystemOrigin<1>, kDisplay, kBracket, false, false},
    {"OZ_AS_Label", M::Length, ShownAxisSystem, SystemOrigin<2>, kDisplay, kBracket, false, false},
    {"UX_AS_Label", M::Scalar, ShownAxisSystem, SystemDirection<0, 0>, kDisplay, kSpaced, false,
     false},
    {"UY_AS_Label", M::Scalar, ShownAxisSystem, SystemDirection<0, 1>, kDisplay, kSpaced, false,
     false},
    {"UZ_AS_Label", M::Scalar, ShownAxisSystem, SystemDirection<0, 2>, kDisplay, kSpaced, false,
     false},
    {"VX_AS_Label", M::Scalar, ShownAxisSystem, SystemDirection<1, 0>, kDisplay, kSpaced, false,
     false},
    {"VY_AS_Label", M::Scalar, ShownAxisSystem, SystemDirection<1, 1>, kDisplay, kSpaced, false,
     false},
    {"VZ_AS_Label", M::Scalar, ShownAxisSystem, SystemDirection<1, 2>, kDisplay, kSpaced, false,
     false},
    {"WX_AS_Label", M::Scalar, ShownAxisSystem, SystemDirection<2, 0>, kDisplay, kSpaced, false,
     false},
    {"WY_AS_Label", M::Scalar, ShownAxisSystem, SystemDirection<2, 1>, kDisplay, kSpaced, false,
     false},
    {"WZ_AS_Label", M::Scalar, ShownAxisSystem, SystemDirection<2, 2>, kDisplay, kSpaced, false,
     false},
    {"IAXXLabel", M::Inertia, ShownAxisSystem, MatrixAS<1, 1>, kDisplay, kBracket, false, false},
    {"IAYYLabel", M::Inertia, ShownAxisSystem, MatrixAS<2, 2>, kDisplay, kBracket, false, false},
    {"IAZZLabel", M::Inertia, ShownAxisSystem, MatrixAS<3, 3>, kDisplay, kBracket, false, false},
    {"IAXYLabel", M::Inertia, ShownAxisSystem, MatrixAS<2, 1>, kDisplay, kBracket, false, false},
    {"IAXZLabel", M::Inertia, ShownAxisSystem, MatrixAS<3, 1>, kDisplay, kBracket, false, false},
    {"IAYZLabel", M::Inertia, ShownAxisSystem, MatrixAS<3, 2>, kDisplay, kBracket, false, false},
    {"OXAxisLabel", M::Length, ShownAxis, AxisOrigin<0>, kDisplay, kBracket, false, false},
    {"OYAxisLabel", M::Length, ShownAxis, AxisOrigin<1>, kDisplay, kBracket, false, false},
    {"OZAxisLabel", M::Length, ShownAxis, AxisOrigin<2>, kDisplay, kBracket, false, false},
    {"DXAxisLabel", M::Scalar, ShownAxis, AxisDirection<0>, kDisplay, kSpaced, false, false},
    {"DYAxisLabel", M::Scalar, ShownAxis, AxisDirection<1>, kDisplay, kSpaced, false, false},
    {"DZAxisLabel", M::Scalar, ShownAxis, AxisDirection<2>, kDisplay, kSpaced, false, false},
    {"AxisMomentLabel", M::InertiaMoment, ShownAxis, AxisMoment, kDisplay, kBracket, false, true},
    {"RadiusMomentLabel", M::Length, ShownAxis, AxisRadius, kDisplay, kBracket, false, true},
    {"BBOXLabel", M::Length, Shown<Axes>, BoxOrigin<0>, kFixed, kBracket, false, false},
    {"BBOYLabel", M::Length, Shown<Axes>, BoxOrigin<1>, kFixed, kBracket, false, false},
    {"BBOZLabel", M::Length, Shown<Axes>, BoxOrigin<2>, kFixed, kBracket, false, false},
    {"BBLXLabel", M::Length, Shown<Axes>, BoxLength<0>, kFixed, kBracket, false, false},
    {"BBLYLabel", M::Length, Shown<Axes>, BoxLength<1>, kFixed, kBracket, false, false},
    {"BBLZLabel", M::Length, Shown<Axes>, BoxLength<2>, kFixed, kBracket, false, false},
    {"Equivalent", M::Bool, Shown3D<Equivalent>, EquivalentOf, kDisplay, kSpaced, false, false},
};

} // namespace

// No range check: the index must lie from 0 to kZORReportColumnCount - 1. Index 0 is the area
// column.
const ZORReportColumn& ZORReportColumnAt(int index) { return kColumns[index]; }

// Maps a magnitude to its name. Only Density looks at the item type and only Inertia at the mode;
// the other names are fixed.
const char* ZORReportMagnitudeName(ZORReportMagnitude magnitude, int itemType, int mode) {
  switch (magnitude) {
  case M::Area:
    return "AREA";
  case M::Volume:
    return "VOLUME";
  case M::Density:
    // Item types 2 and 8 are given a mass per area, the rest a mass per volume.
    return itemType == 2 || itemType == 8 ? "SURFACICMASS" : "DENSITY";
  case M::Mass:
    return "MASS";
  case M::Length:
    return "LENGTH";
  case M::Inertia:
    // The same column changes its magnitude with the mode: M1 is "INERTIA" in mode 1 and
    // "INERTIAMOMENT" in mode 0.
    return mode == 1 ? "INERTIA" : "INERTIAMOMENT";
  case M::InertiaMoment:
    // Kept apart from Inertia because the moment about the axis has this name in every mode.
    return "INERTIAMOMENT";
  case M::Scalar:
    return "SCALAR";
  case M::Bool:
    return "BOOL";
  }
  // Reached only by a value outside the enumerators. The switch has no default, so a compiler can
  // warn when a new magnitude is not handled.
  return "SCALAR";
}
