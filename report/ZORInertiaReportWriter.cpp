/*
 * Lays out and prints an inertia result as a text table. Construction makes a descriptor for every
 * column, then decides which are shown and how wide each is; GenerateReport relies on that layout
 * for its separators, header and rows. Cells are appended straight to the shared text, and a line
 * is counted when its end is written. Descriptors and shown flags are indexed by table column,
 * widths by position among the shown columns, so loops carry two counters.
 */
#include "ZORInertiaReportWriter.h"

#include <algorithm>
#include <cmath>

#include "ZORInertiaReportColumns.h"
#include "ZORInertiaReportFormat.h"
#include "ZORMeasureInertia.h"
#include "ZORMeasureInertiaAssembly.h"
#include "ZORQelMessages.h"
#include "math/ZORMath3x3Matrix.h"
#include "math/ZORMathAxis.h"
#include "math/ZORMathLine.h"
#include "math/ZORMathPoint.h"
#include "system/ZORGetEnv.h"
#include "system/ZORString.h"

namespace {

constexpr const char* kSpecialVariable = "VYX_INERTIA_EXPORT_SPECIAL";
// Item type handed to the magnitude lookup when there is no assembly to ask.
constexpr int kItemNone = 5;

// Tests for presence alone: the content of the variable is not looked at.
int SpecialIsSet() { return ZORGetEnv(kSpecialVariable) != nullptr ? 1 : 0; }

// The text after a round trip through the host's 8-bit form.
ZORUnicodeString Through8Bit(const ZORUnicodeString& text) {
  return ZORUnicodeString(text.ConvertToChar());
}

} // namespace

// The order matters: ComputeLayout reads the descriptors for titles and symbols, and the three
// references to decide what is shown, so both must be in place first. With a null assembly the
// layout is skipped and the line width stays 0.
ZORInertiaReportWriter::ZORInertiaReportWriter(ZORMeasureInertiaAssembly* assembly,
                                               const int* flags, ZORMathLine* axis,
                                               ZORMathPoint* point, ZORMathAxis* axisSystem,
                                               int mode)
    : assembly_(assembly), mode_(mode) {
  // Copies exactly 40 entries, so the caller's array must hold at least that many; it need not
  // outlive the constructor.
  if (flags) std::copy(flags, flags + 40, displayFlags_);
  const int itemType =
      assembly_ ? static_cast<int>(assembly_->GetHighestDimensionItemType()) : kItemNone;
  BuildColumns(itemType);
  axis_ = axis;
  point_ = point;
  axisSystem_ = axisSystem;
  if (assembly_) ComputeLayout();
  lineCount_ = 0;
  special_ = SpecialIsSet();
}

ZORInertiaReportWriter::~ZORInertiaReportWriter() = default;

// Hidden columns get a descriptor too, which keeps index i valid for the column table,
// descriptors_ and shown_ alike.
void ZORInertiaReportWriter::BuildColumns(int itemType) {
  descriptors_.clear();
  descriptors_.reserve(kZORReportColumnCount);
  for (int i = 0; i < kZORReportColumnCount; ++i) {
    const ZORReportColumn& column = ZORReportColumnAt(i);
    const ZORUnicodeString magnitude(ZORReportMagnitudeName(column.magnitude, itemType, mode_));
    const ZORString key(column.labelKey);
    descriptors_.push_back(std::make_unique<ZORMeasureTypeUnit>(magnitude, key, 1));
  }
}

// Measures the names, picks the shown columns and then adds up the line width. Needs a non-null
// assembly and finished descriptors.
void ZORInertiaReportWriter::ComputeLayout() {
  int longest = assembly_->GetProductName().GetLengthInChar();
  const int count = assembly_->GetNbOfSubComponent();
  for (int i = 0; i < count; ++i) {
    const ZORMeasureInertia* component = assembly_->GetMeasureInertiaOfList(i);
    if (component) longest = std::max(longest, component->GetProductName().GetLengthInChar());
  }
  // The limits 9 and 13 are the lengths of the headings "Component" and "Sub-Component", so a
  // heading always fits with 3 blanks to spare. A longest name of 10 characters gives widths 13
  // and 16, one of 20 gives 23 and 23.
  componentWidth_ = longest < 9 ? 12 : longest + 3;
  subComponentWidth_ = longest < 13 ? 16 : longest + 3;

  ZORReportShowContext context;
  context.flags = displayFlags_;
  context.mode = mode_;
  context.hasPoint = point_ != nullptr;
  context.hasAxisSystem = axisSystem_ != nullptr;
  context.hasAxis = axis_ != nullptr;
  shown_.assign(kZORReportColumnCount, false);
  for (int i = 0; i < kZORReportColumnCount; ++i)
    shown_[i] = ZORReportColumnAt(i).shown(context);
  columnCount_ = static_cast<int>(std::count(shown_.begin(), shown_.end(), true));

  columnWidths_.clear();
  columnWidths_.reserve(columnCount_);
  // Each 3 is the length of the " | " that closes a cell. With no value column and short names the
  // line is 12 + 3 + 16 + 3 = 34 characters.
  lineWidth_ = componentWidth_ + 3 + subComponentWidth_ + 3;
  for (int i = 0; i < kZORReportColumnCount; ++i) {
    if (!shown_[i]) continue;
    const ZORMeasureTypeUnit& descriptor = *descriptors_[i];
    // The 2 holds the brackets or blanks around the unit symbol of the header.
    const int width = std::max(15, descriptor.GetTitle().GetLengthInChar() +
                                       descriptor.GetUnitSymbol().GetLengthInChar() + 2);
    // Hidden columns push nothing, so this list must be read with the running count of shown
    // columns, not with i. A title of 12 and a symbol of 5 characters give a width of 19 and add
    // 22 to the line.
    columnWidths_.push_back(width);
    lineWidth_ += width + 3;
  }
}

int ZORInertiaReportWriter::GenerateReport(ZORUnicodeString& text, int* lineCount) {
  if (lineCount) *lineCount = 0;
  if (assembly_) {
    AppendSeparator();
    AppendLine(Through8Bit(assembly_->GetNLSProductLabel()) + ZORUnicodeString("\t") +
               Through8Bit(assembly_->GetProductName()));
    // Read again here, so the environment at the time of the report overrides what the constructor
    // saw. When set, the date and author lines are left out and tiny values print as zero.
    special_ = SpecialIsSet();
    if (!special_) {
      AppendLine(Through8Bit(assembly_->GetNLSDateLabel()) + ZORUnicodeString("\t") +
                 Through8Bit(assembly_->GetDate()));
      AppendLine(Through8Bit(assembly_->GetNLSAuthorLabel()) + ZORUnicodeString("\t") +
                 ZORUnicodeString(assembly_->GetLoginName()));
    }
    if (mode_ == 0) {
      const ZORUnicodeString& value = assembly_->GetGranularityMode() == 1
                                          ? assembly_->GetGranularityModeSetLabel()
                                          : assembly_->GetGranularityModeUnsetLabel();
      AppendLine(Through8Bit(assembly_->GetGranularityModeLabel()) + ZORUnicodeString("\t") +
                 Through8Bit(value));
    }
    AppendSeparator();
    WriteHeader();
    AppendSeparator();

    const int count = assembly_->GetNbOfSubComponent();
    for (int i = 0; i < count; ++i) {
      const ZORMeasureInertia* component = assembly_->GetMeasureInertiaOfList(i);
      if (!component) continue;
      // Both tests must pass before a component is treated as holding sub-results; otherwise it
      // gets its own row and nothing more.
      const auto* nested = component->IsAAssembly() == 1
                               ? dynamic_cast<const ZORMeasureInertiaAssembly*>(component)
                               : nullptr;
      WriteRow(component, 0, 0);
      if (!nested) continue;
      AppendSeparator();
      const int subCount = nested->GetNbOfSubComponent();
      for (int j = 0; j < subCount; ++j)
        WriteRow(nested->GetMeasureInertiaOfList(j), 0, 1);
      AppendSeparator();
    }
    AppendSeparator();
    // The count includes null entries that were skipped above. The total row reuses WriteRow with
    // the assembly itself as the row.
    if (count > 1) {
      AppendSeparator();
      WriteRow(assembly_, 1, 0);
      AppendSeparator();
    }
  } else {
    // The layout was never computed, so the separator has width 0 and only a line end is written.
    AppendSeparator();
  }
  text = text_;
  if (lineCount) *lineCount = lineCount_;
  return 0;
}

// The header and the rows append their cells to text_ directly and then pass an empty line here,
// which ends and counts the line once.
void ZORInertiaReportWriter::AppendLine(const ZORUnicodeString& line) {
  text_ += line;
  text_ += ZORUnicodeString("\n");
  ++lineCount_;
}

void ZORInertiaReportWriter::AppendSeparator() {
  ZORUnicodeString separator;
  separator.Resize(lineWidth_, U'-');
  AppendLine(separator);
}

void ZORInertiaReportWriter::WriteHeader() {
  ZORReportAppendCell(text_, ZORUnicodeString("Component"), componentWidth_);
  ZORReportAppendCell(text_, ZORUnicodeString("Sub-Component"), subComponentWidth_);
  int column = 0;
  for (int i = 0; i < kZORReportColumnCount; ++i) {
    if (!shown_[i]) continue;
    const int spaced = ZORReportColumnAt(i).header == ZORReportHeaderForm::Spaced ? 1 : 0;
    FormatHeaderCell(descriptors_[i].get(), column, spaced);
  }
  AppendLine(ZORUnicodeString());
}

// Writes one table line, or nothing at all for a null row. A sub-result leaves the first name
// column blank and a component the second; the blanks are padded to the full width like any other
// cell.
void ZORInertiaReportWriter::WriteRow(const ZORMeasureInertia* row, int total, int subComponent) {
  if (!row) return;
  const ZORUnicodeString blanks13("             ");
  const ZORUnicodeString blanks9("         ");
  if (subComponent) {
    ZORReportAppendCell(text_, blanks9, componentWidth_);
    ZORReportAppendCell(text_, row->GetProductName(), subComponentWidth_);
  } else {
    ZORReportAppendCell(text_, row->GetProductName(), componentWidth_);
    ZORReportAppendCell(text_, blanks13, subComponentWidth_);
  }

  ZORReportRowContext context;
  context.row = row;
  context.assembly = assembly_;
  context.total = total != 0;
  context.axis = axis_;
  context.point = point_;
  context.axisSystem = axisSystem_;
  bool axisShown = false;
  for (int i = 0; i < kZORReportColumnCount; ++i)
    axisShown = axisShown || (shown_[i] && ZORReportColumnAt(i).isAxisMoment);
  // The moment about the axis is worked out once per row, and only if a shown column needs it;
  // otherwise moment and radius stay 0.
  if (axis_ && axisShown) {
    {
      // The axis is in millimetres, the result in metres.
      ZORMathLine line(*axis_);
      const ZORMathPoint& origin = axis_->GetOrigin();
      // Only the origin is scaled, on a local copy, so the caller's axis stays in millimetres: an
      // origin of (100, 0, 50) becomes (0.1, 0, 0.05).
      line.SetOrigin(
          ZORMathPoint(origin.GetX() * 0.001, origin.GetY() * 0.001, origin.GetZ() * 0.001));
      // The computation runs on a copy that is given the row's matrix and principal moments,
      // leaving the reported result unchanged.
      ZORMeasureInertia copy(row);
      ZORMath3x3Matrix matrix = row->GetInertiaMatrix();
      copy.SetInertiaMatrix(matrix);
      double moments[3] = {0.0, 0.0, 0.0};
      row->GetMoment(moments);
      copy.SetPrincipalMoments(moments);
      double moment = 0.0;
      // An answer of 0 means failure; the moment is then reset so that no partial value reaches
      // the radius or the table.
      if (copy.ComputeInertiaMomentToAxes(&line, moment, 1) == 0) moment = 0.0;
      double radius = 0.0;
      const int done = ZORMeasureInertia::ComputeRadiusMoment(moment, row->GetMass(), radius);
      // From metres to the millimetres the columns expect: 0.05 becomes 50. A failed computation
      // is overwritten with 0 just below.
      radius *= 1000.0;
      if (done == 0) radius = 0.0;
      context.axisMoment = moment;
      context.axisRadius = radius;
    }
  }

  int column = 0;
  for (int i = 0; i < kZORReportColumnCount; ++i) {
    if (!shown_[i]) continue;
    const ZORReportColumn& spec = ZORReportColumnAt(i);
    const double value = spec.value(context);
    // The comparison must come before unit conversion, which could change the -1.0 marker. The
    // isDensity test is needed because -1.0 is an ordinary value elsewhere, for example as a
    // coordinate.
    if (spec.isDensity && value == -1.0)
      AppendTextCell(GetUnicodeStringFromCatalog(ZORString("ZORMeasureInertiaAssembly"),
                                                 ZORString("DensityLabel")),
                     column);
    else if (spec.cell == ZORReportCellFormat::Fixed)
      FormatFixedCell(descriptors_[i].get(), value, column);
    else
      FormatDisplayCell(descriptors_[i].get(), value, column);
  }
  AppendLine(ZORUnicodeString());
}

// Header, number and text cells all end here, and this is the one place that advances the column
// counter. A cell that bypassed it would shift the widths of those after it. Past the last known
// width the cell is written without padding.
void ZORInertiaReportWriter::AppendTextCell(const ZORUnicodeString& cell, int& column) {
  const int width = column < columnCount_ ? columnWidths_[column] : 0;
  ZORReportAppendCell(text_, cell, width);
  ++column;
}

void ZORInertiaReportWriter::FormatHeaderCell(const ZORMeasureTypeUnit* descriptor, int& column,
                                              int spaced) {
  ZORUnicodeString cell = descriptor->GetTitle();
  if (spaced)
    cell += ZORUnicodeString(" ") + descriptor->GetUnitSymbol() + ZORUnicodeString(" ");
  else
    cell += ZORUnicodeString("[") + descriptor->GetUnitSymbol() + ZORUnicodeString("]");
  AppendTextCell(cell, column);
}

// Dereferences the assembly, so it may be reached only from rows, which GenerateReport writes only
// when there is one.
double ZORInertiaReportWriter::ToCurrentUnit(const ZORMeasureTypeUnit* descriptor,
                                             double value) const {
  return assembly_->ConvertStorageToCurrentValue(descriptor, value);
}

void ZORInertiaReportWriter::FormatFixedCell(const ZORMeasureTypeUnit* descriptor, double value,
                                             int& column) {
  double v = ToCurrentUnit(descriptor, value);
  // The limit applies to the converted value, in the user's unit. With 3 decimals 1e-10 normally
  // prints as "1e-10"; in special mode it prints as "0".
  if (special_ && std::fabs(v) < 1e-9) v = 0.0;
  AppendTextCell(ZORReportFixedText(v, descriptor->GetDecimals()), column);
}

void ZORInertiaReportWriter::FormatDisplayCell(const ZORMeasureTypeUnit* descriptor, double value,
                                               int& column) {
  double v = ToCurrentUnit(descriptor, value);
  // The limit is far lower than for fixed cells: in special mode 1e-12 becomes 0 there but is kept
  // here.
  if (special_ && std::fabs(v) < 1e-27) v = 0.0;
  AppendTextCell(ZORReportDisplayText(v, descriptor->GetDecimals()), column);
}
