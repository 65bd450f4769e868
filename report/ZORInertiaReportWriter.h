#pragma once
#include <memory>
#include <vector>

#include "system/ZORUnicodeString.h"

class ZORMeasureInertia;
class ZORMeasureInertiaAssembly;
class ZORMeasureTypeUnit;
class ZORMathLine;
class ZORMathPoint;
class ZORMathAxis;
struct ZORReportColumn;

// The text report of one inertia result: a few heading lines, a table header,
// one row per component of the assembly (a component holding sub-results is
// followed by one row per sub-result), and a total row when there is more
// than one component. Values are printed in the user's current units with the
// decimals of the units sheet; the columns shown follow the display flags.
//
// The writer borrows the assembly and the three references: they must stay
// alive and unchanged until GenerateReport has returned. Columns, shown flags
// and widths are fixed at construction. One writer serves one report.
class ZORInertiaReportWriter {
public:
  // assembly: the result to report, may be null (the report is then a single
  //   empty separator line).
  // flags: 40 display flags (description, volume, area, centre of gravity,
  //   density, mass, principal moments, principal axes and bounding box,
  //   inertia matrix, axis, matrix at the origin, at the point, in the axis
  //   system, equivalent, ...), a flag counting as set when not 0; may be null
  //   (all 0: only the two name columns).
  // axis, point, axisSystem: the reference axis, point and axis system, in
  //   millimetres, each may be null (its columns are not shown then).
  // mode: 0 for a 3-D measurement, 1 for 2-D.
  ZORInertiaReportWriter(ZORMeasureInertiaAssembly* assembly, const int* flags, ZORMathLine* axis,
                         ZORMathPoint* point, ZORMathAxis* axisSystem, int mode);
  virtual ~ZORInertiaReportWriter();
  ZORInertiaReportWriter(const ZORInertiaReportWriter&) = delete;
  ZORInertiaReportWriter& operator=(const ZORInertiaReportWriter&) = delete;

  // Appends the report to the writer's text and gives the whole text (every
  // line ended by one "\n"). lineCount, when not null, receives 0 first and
  // then the number of lines the writer has written so far. A second call
  // appends a second report. Always answers 0.
  int GenerateReport(ZORUnicodeString& text, int* lineCount);

private:
  void BuildColumns(int itemType);
  void ComputeLayout();
  void WriteHeader();
  void WriteRow(const ZORMeasureInertia* row, int total, int subComponent);
  void FormatHeaderCell(const ZORMeasureTypeUnit* descriptor, int& column, int spaced);
  void FormatFixedCell(const ZORMeasureTypeUnit* descriptor, double value, int& column);
  void FormatDisplayCell(const ZORMeasureTypeUnit* descriptor, double value, int& column);
  void AppendTextCell(const ZORUnicodeString& cell, int& column);
  void AppendSeparator();
  void AppendLine(const ZORUnicodeString& line);
  double ToCurrentUnit(const ZORMeasureTypeUnit* descriptor, double value) const;

  int componentWidth_ = 0;
  int subComponentWidth_ = 0;
  int columnCount_ = 0;
  std::vector<int> columnWidths_; // width of each shown value column, in display order
  int lineWidth_ = 0;             // length of a table line without its "\n"
  ZORMeasureInertiaAssembly* assembly_ = nullptr;
  ZORMathLine* axis_ = nullptr;       // origin in mm
  ZORMathPoint* point_ = nullptr;     // mm
  ZORMathAxis* axisSystem_ = nullptr; // origin in mm
  int mode_ = 0;
  std::vector<std::unique_ptr<ZORMeasureTypeUnit>> descriptors_; // one per column
  std::vector<bool> shown_;                                      // one per column
  int displayFlags_[40] = {};
  ZORUnicodeString text_;
  int lineCount_ = 0;
  int special_ = 0;
};
