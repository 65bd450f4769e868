// Valuation of a generic measure's parameters: its external parameters (or
// the knowledge environment's measured parameters) from its radius, length
// or angle, and its own parameters from its dimensions.
#include <string>

#include "ZORQelMeasFeatServices.h"
#include "ZORQelMessages.h"
#include "knowledge/ZORIParmValuator.h"
#include "knowledge/ZORMoxType.h"
#include "knowledge/ZORParmDictionary.h"
#include "measure/ZORISiDimension.h"
#include "measure/ZORVemServices.h"

namespace {

// The first direct parameter of the publisher answering `name` (the name
// itself, or "...\name..."), or null. Only the first one answering counts.
ZORIMoxParm_var FirstAnswering(ZORListValZORBaseUnknown_var* parameters, const std::string& name) {
  // The match is the bare name or a backslash plus the name anywhere in the own name, not just at
  // its end: for "Angle", both "Angle" and "X\Angle.2" answer, but "XAngle" does not. A null list
  // gives null.
  std::string qualified = "\\";
  qualified += name;
  for (int i = 1; parameters && i <= parameters->Size(); ++i) {
    ZORIMoxParm_var parm((*parameters)[i]);
    if (!parm) continue;
    const std::string own = parm->GetName().ConvertToChar();
    if (own == name || own.find(qualified) != std::string::npos) return parm;
  }
  return nullptr;
}

// A null parameter, or one without a type, counts as not of the sort, so callers may pass an unset
// handle.
bool IsSortOf(ZORIMoxParm* parm, const ZORMoxType* type) {
  const ZORMoxType* own = parm ? parm->GetType() : nullptr;
  return own && own->IsaSortOf(type) == ZORMox::True;
}

// The value text of a result handed over without a tie, negated for a sign:
// a leading "-" is taken away rather than doubled.
ZORUnicodeString SignedText(ZORIMoxParm* parm, int sign) {
  const std::string text = parm->GetValueText().ConvertToChar();
  if (sign == 0) return ZORUnicodeString(text.c_str());
  // With a sign, "-12" becomes "12" and "12" becomes "-12".
  if (!text.empty() && text[0] == '-') return ZORUnicodeString(text.c_str() + 1);
  std::string negated = "-";
  negated += text;
  return ZORUnicodeString(negated.c_str());
}

}  // namespace

// The result tells only whether the measure publishes a radius, length or angle. It is S_OK even
// when no target took the value.
ZORResult ZORQelMeasFeatServices::ValuateExternalMOXParam(ZORISiMeasure_var& measure, int sign,
                                                          int associative,
                                                          ZORBaseUnknown* external) {
  ZORResult rc = E_FAIL;
  if (!measure) return rc;
  std::string lengthName = "Length";
  int type = 4;
  measure->GetMeasureKind(type);
  if (type == 1) {
    ZORSiDistanceRecord record;
    measure->GetDistanceRecord(record);
    // Either maximum flag is enough to look for "DistanceMax" instead of "Length".
    if (record.maximumFirst != 0 || record.maximumSecond != 0) lengthName = "DistanceMax";
  }

  // The measure's own radius or length, and its angle.
  ZORIMoxParm_var lengthParm, angleParm;
  ZORIParmPublisher_var publisher(measure);
  if (!!publisher) {
    ZORListValZORBaseUnknown_var* parameters = nullptr;
    publisher->GetDirectChildren("ZORIMoxParm", parameters);
    ZORIMoxParm_var radius = FirstAnswering(parameters, "Radius");
    if (!!radius) {
      lengthParm = radius;
      rc = S_OK;
    }
    ZORIMoxParm_var length = FirstAnswering(parameters, lengthName);
    // A radius wins over a length: when both are published, the length is ignored.
    if (!!length && !radius) {
      lengthParm = length;
      rc = S_OK;
    }
    ZORIMoxParm_var angle = FirstAnswering(parameters, "Angle");
    if (!!angle) {
      angleParm = angle;
      rc = S_OK;
    }
    // The list is ours to free; the chosen parameters stay held by their handles.
    delete parameters;
  }

  // The targets.
  ZORIMoxParm_var angleTarget, lengthTarget;
  bool targetsNew = false;
  // Without an external parameter both targets may be set. With one, at most one is set, and a
  // parameter that is neither angle nor length leaves both null, which leads to the text route and
  // the notification below.
  if (!external) {
    angleTarget = ZORVemServices::GetAngleMeasureParm();
    lengthTarget = ZORVemServices::GetLengthMeasureParm();
    targetsNew = true;
  } else {
    ZORIMoxParm_var target(external);
    if (IsSortOf(target, ZORParmDictionary::AngleType()))
      angleTarget = target;
    else if (IsSortOf(target, ZORParmDictionary::LengthType()))
      lengthTarget = target;
  }

  ZORMeasUpdateState state = ZORMeasUpToDate;
  CheckMeasureUpdateState(measure, state);
  // Only a measure without stamps loses the tie here; any other state, even a stale one, still
  // allows it.
  const bool tied = associative == 1 && state != ZORMeasNoStamps;

  auto give = [&](ZORIMoxParm_var& parm, ZORIMoxParm_var& target, bool angle) {
    if (!parm) return;
    // The target is tested per magnitude: when tied to a length parameter alone, a measure that
    // also has an angle still hands that angle over as text.
    if (!!target && tied) {
      if (parm->HasValue()) {
        ZORIMoxValue_var value = parm->GetValue();
        double v = !value ? 0.0 : value->AsReal();
        // A tied value comes out negative only for a positive value with a sign: 5 with a sign
        // gives -5, -5 with a sign gives 5, and -5 without one also gives 5.
        if (sign != 0 || v < 0.0) v = -v;
        target->Valuate(v);
      }
      // Only targets taken from the environment are recorded on the measure and get it as
      // valuator; a parameter passed in by the caller just receives the value.
      if (targetsNew) {
        AddExternalParameter(measure, target, sign);
        ZORIParmValuator_var valuator(measure);
        target->SetValuator(valuator, ZORMox::True);
      }
    } else if (parm->HasValue()) {
      const ZORUnicodeString text = SignedText(parm, sign);
      if (angle)
        ZORVemServices::SetAngleMeasureResult(text);
      else
        ZORVemServices::SetLengthMeasureResult(text);
    }
  };
  give(angleParm, angleTarget, true);
  give(lengthParm, lengthTarget, false);

  if ((!angleTarget && !lengthTarget) || !tied)
    QEL_DlgNotify("ZORDlgMeasureEdgeDialog", "Information", "ParamNonAssociativeMeasure", 0x4000000);
  return rc;
}

ZORResult ZORQelMeasFeatServices::UpdateExternalParameters(ZORISiMeasure_var& measure) {
  ZORListValZORBaseUnknown_var parameters;
  ZORRawCollInt signs;
  if (ZOR_FAILED(GetExternalParameters(measure, parameters, &signs))) return E_FAIL;
  // Parameters and signs are parallel lists read with the same 1-based index, so unequal sizes are
  // refused, as is an empty list.
  if (parameters.Size() != signs.Size() || parameters.Size() == 0) return E_FAIL;
  ZORResult rc = E_FAIL;
  for (int i = 1; i <= parameters.Size(); ++i) {
    ZORBaseUnknown* parm = parameters[i];
    if (!parm) continue;
    // The last non-null parameter decides the returned result.
    rc = ValuateExternalMOXParam(measure, signs[i], 1, parm->GetImpl(0));
  }
  return rc;
}

ZORResult ZORQelMeasFeatServices::UpdateMeasureParmAccordingToISO(ZORISiMeasure_var measure) {
  if (!measure) return E_FAIL;
  double length = 0.0, angle = 0.0, area = 0.0, volume = 0.0;
  ZORMathPoint centre;
  int centreFlag = 1;
  measure->GetCenterOfGravityFlag(centreFlag);
  const int n = measure->GetNbDimensions();
  for (int i = 0; i < n; ++i) {
    ZORISiDimension* made = measure->GetDimension(i);
    // The handle takes its own reference before the raw pointer's one is released; the reverse
    // order could destroy the dimension.
    ZORISiDimension_var dimension(made);
    if (made) made->Release();
    if (!dimension) continue;
    int kind = 0;
    dimension->GetDimensionKind(kind);
    double first = 0.0, second = 0.0, ignored = 0.0;
    // Dimensions share the same totals, so a later one overwrites an earlier one of the same
    // magnitude.
    switch (kind) {
      case 1:
      case 3:
        dimension->GetFirstValue(length);
        break;
      case 4:
        dimension->GetFirstValue(angle);
        break;
      case 5:
        dimension->GetSecondValue(angle);
        break;
      case 8:
        dimension->GetFirstValue(first);
        dimension->GetSecondValue(second);
        length = first;
        angle = second;
        break;
      case 6:
        dimension->GetSurfaceValues(area, centre);
        break;
      case 7:
        dimension->GetVolumeValues(volume, area, centre);
        break;
      case 2:
        // Only the centre is kept; the dummy argument protects an area or volume already read.
        dimension->GetVolumeValues(ignored, ignored, centre);
        break;
      default:
        break;
    }
  }

  ZORIParmPublisher_var publisher(measure);
  if (!publisher) return S_OK;
  ZORListValZORBaseUnknown_var* parameters = nullptr;
  publisher->GetDirectChildren("ZORIMoxParm", parameters);
  // Column 0 marks a row as set and column 1 holds its value.
  double table[30][2] = {};
  const struct {
    const char* name;
    int row;
    double value;
  } rows[] = {{"Length", 0, length}, {"Angle", 1, angle}, {"Area", 3, area}, {"Volume", 4, volume}};
  for (const auto& r : rows) {
    ZORIMoxParm_var parm = FirstAnswering(parameters, r.name);
    if (!parm || !parm->HasValue()) continue;
    table[r.row][0] = 1.0;
    table[r.row][1] = r.value;
    // Rows stay set between calls, so the call for "Area" also carries the length and angle rows
    // filled before it.
    measure->ValuateFromTable(table, 30);
  }
  // "Gx" alone stands for the three coordinates, which fill rows 5 to 7.
  if (!!FirstAnswering(parameters, "Gx") && centreFlag == 1) {
    FillTablMoxResult(table, ZORMeasParamMox(5), centre.GetX(), centre.GetY(), centre.GetZ());
    measure->ValuateFromTable(table, 30);
  }
  delete parameters;
  return S_OK;
}
