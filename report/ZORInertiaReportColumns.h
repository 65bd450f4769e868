#pragma once

class ZORMeasureInertia;
class ZORMeasureInertiaAssembly;
class ZORMathLine;
class ZORMathPoint;
class ZORMathAxis;

// The columns the inertia report can hold, in display order: one static row
// per column with its label key, its magnitude, when it is shown, the value it
// prints and the form of its cell and of its header.

// Magnitude of a column. Density and Inertia depend on the report: density is
// "SURFACICMASS" for surface and planar results, else "DENSITY"; inertia is
// "INERTIA" in 2-D mode, else "INERTIAMOMENT".
enum class ZORReportMagnitude {
  Area,
  Volume,
  Density,
  Mass,
  Length,
  Inertia,
  InertiaMoment,
  Scalar,
  Bool
};

// Fixed: the report's fixed number format; Display: the host's number display.
enum class ZORReportCellFormat { Fixed, Display };

// Bracket: title "[" symbol "]"; Spaced: title " " symbol " ".
enum class ZORReportHeaderForm { Bracket, Spaced };

// What decides whether a column is shown.
struct ZORReportShowContext {
  const int* flags = nullptr; // 40 display flags; a flag counts as set when not 0
  int mode = 0;               // 0: 3-D, 1: 2-D
  bool hasPoint = false;
  bool hasAxisSystem = false;
  bool hasAxis = false;
};

// What a value cell of one row reads. Reference coordinates are millimetres.
struct ZORReportRowContext {
  const ZORMeasureInertia* row = nullptr;
  const ZORMeasureInertiaAssembly* assembly = nullptr; // the writer's assembly
  bool total = false;                                  // the row is the assembly itself
  const ZORMathLine* axis = nullptr;
  const ZORMathPoint* point = nullptr;
  const ZORMathAxis* axisSystem = nullptr;
  double axisMoment = 0.0; // moment about the axis, kg·m²
  double axisRadius = 0.0; // radius of gyration about the axis, mm
};

struct ZORReportColumn {
  const char* labelKey; // key in the catalog "ZORDlgMeasureInertiaDialog"
  ZORReportMagnitude magnitude;
  bool (*shown)(const ZORReportShowContext&);
  // The value in the storage unit of the magnitude (lengths of results in mm).
  double (*value)(const ZORReportRowContext&);
  ZORReportCellFormat cell;
  ZORReportHeaderForm header;
  bool isDensity;    // a density of exactly -1.0 prints the mixed-density text
  bool isAxisMoment; // the column needs the moment and radius about the axis
};

inline constexpr int kZORReportColumnCount = 73;

// The 73 columns in display order.
const ZORReportColumn& ZORReportColumnAt(int index);

// The magnitude name of the host's knowledge dictionary for `magnitude`, in a
// report of results of `itemType` in `mode` (0: 3-D, 1: 2-D).
const char* ZORReportMagnitudeName(ZORReportMagnitude magnitude, int itemType, int mode);
