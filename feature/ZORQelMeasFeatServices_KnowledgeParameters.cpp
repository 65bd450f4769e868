// Knowledge parameters of measures: external parameters recorded on a
// generic measure, searches of a publisher's parameters by name, and unit
// conversions of measured values.
#include <string>

#include "ZORQelMeasFeatServices.h"
#include "feature/ZORISpecAttrAccess.h"
#include "feature/ZORKeySetZORSiMuStUpDocument.h"
#include "knowledge/ZORMoxMagnitude.h"
#include "knowledge/ZORMoxNumbersDisplay.h"
#include "knowledge/ZORMoxSpecObject.h"
#include "knowledge/ZORParmDictionary.h"

namespace {

using Keys = ZORKeySetZORSiMuStUpDocument;

// The generic measure's two lists of external parameters and signs.
struct ExternalLists {
  ZORISpecAttrAccess_var access;
  ZORSpecAttrKey_var parms, signs;
  // A null measure, or one without attribute access, leaves both keys null. Ok() must hold before
  // the counts are asked for, since they call through `access`.
  explicit ExternalLists(ZORISiMeasure* measure)
      : access(measure ? ZORISpecAttrAccess_var(static_cast<ZORBaseUnknown*>(measure)) : nullptr) {
    if (!access) return;
    ZORSpecAttrKey* k = Keys::GetKeyMEASUREExternalMOXAttribut(access);
    // The key variable takes its own reference, so the one handed out by the lookup is given back
    // right after.
    parms = k;
    if (k) k->Release();
    k = Keys::GetKeyMEASUREExternalMOXAttributSign(access);
    signs = k;
    if (k) k->Release();
  }
  bool Ok() const { return !!access && !!parms && !!signs; }
  int ParmCount() const { return access->GetListSize(parms); }
  int SignCount() const { return access->GetListSize(signs); }
};

// Accepts the full name or a component after a backslash: "Part\Length" answers to "Length", but
// "Part\XLength" does not, because the backslash must stand right before the name.
bool Answers(ZORIMoxParm* parm, const std::string& name) {
  const std::string own = parm->GetName().ConvertToChar();
  return own == name || own.find("\\" + name) != std::string::npos;
}

const char* MagnitudeOfKind(int kind) {
  switch (kind) {
    case 0: case 5: case 6: case 7: return "LENGTH";
    case 1: return "ANGLE";
    case 3: return "AREA";
    case 4: return "VOLUME";
    default: return nullptr;
  }
}

}  // namespace

// Appends the stored pairs in list order without clearing the caller's lists. An empty list or
// unequal counts, say 3 parameters and 2 signs, fail before anything is appended. A null `signs`
// asks for the parameters alone.
ZORResult ZORQelMeasFeatServices::GetExternalParameters(ZORISiMeasure_var& measure,
                                                        ZORListValZORBaseUnknown_var& parameters,
                                                        ZORRawCollInt* signs) {
  ExternalLists lists(measure);
  if (!lists.Ok()) return E_FAIL;
  const int n = lists.ParmCount();
  if (n == 0 || n != lists.SignCount()) return E_FAIL;
  for (int i = 1; i <= n; ++i) {
    ZORIMoxParm_var parm;
    ZORMox_GetSpecObject(lists.access, lists.parms, i, parm);
    parameters.Append(ZORBaseUnknown_var(static_cast<ZORBaseUnknown*>(parm)));
    if (signs) {
      int sign = 0;
      lists.access->GetInteger(lists.signs, sign, i);
      signs->Append(sign);
    }
  }
  return S_OK;
}

// Scans the whole list without stopping at a match, so a parameter stored at positions 2 and 4
// reports 4. Both outputs are optional and keep their values when nothing matches.
ZORResult ZORQelMeasFeatServices::FindExternalParameter(ZORISiMeasure_var& measure,
                                                        ZORIMoxParm_var& parameter, int* sign,
                                                        int* position) {
  if (!measure || !parameter) return E_FAIL;
  ExternalLists lists(measure);
  if (!lists.Ok()) return E_FAIL;
  bool found = false;
  const int n = lists.ParmCount();
  for (int i = 1; i <= n; ++i) {
    ZORIMoxParm_var stored;
    if (ZORMox_GetSpecObject(lists.access, lists.parms, i, stored) != S_OK) continue;
    if (!ZORIsSameObject(stored, parameter)) continue;
    found = true;
    if (position) *position = i;
    // Where the sign list is shorter than the position, *sign is left alone.
    if (sign && i <= lists.SignCount()) lists.access->GetInteger(lists.signs, *sign, i);
  }
  return found ? S_OK : E_FAIL;
}

// A parameter already recorded keeps its place and has its sign overwritten, so calling again with
// another sign makes no second entry.
ZORResult ZORQelMeasFeatServices::AddExternalParameter(ZORISiMeasure_var& measure,
                                                       ZORIMoxParm_var& parameter, int sign) {
  if (!measure || !parameter) return E_FAIL;
  ExternalLists lists(measure);
  if (!lists.Ok()) return E_FAIL;
  int position = 0;
  if (FindExternalParameter(measure, parameter, nullptr, &position) == S_OK) {
    return lists.access->SetInteger(lists.signs, sign, position) == S_OK ? S_OK : E_FAIL;
  }
  if (ZORMox_SetSpecObject(lists.access, lists.parms, parameter) != S_OK) return E_FAIL;
  // Appended at the position of the new parameter (0 and size + 1 append).
  return lists.access->SetInteger(lists.signs, sign, 0) == S_OK ? S_OK : E_FAIL;
}

// Takes out the parameter and the sign at the same position, which keeps the other pairs aligned:
// after position 2 of 3 is removed, the third parameter and third sign both stand at 2.
ZORResult ZORQelMeasFeatServices::RemoveExternalParameter(ZORISiMeasure_var& measure,
                                                          ZORIMoxParm_var& parameter) {
  int position = 0;
  if (FindExternalParameter(measure, parameter, nullptr, &position) != S_OK) return E_FAIL;
  ExternalLists lists(measure);
  if (position <= lists.ParmCount()) lists.access->RemoveValue(lists.parms, position);
  if (position <= lists.SignCount()) lists.access->RemoveValue(lists.signs, position);
  return S_OK;
}

// Looks at direct children alone and takes the first whose name answers. `parameter` is assigned
// on success and otherwise keeps its value.
ZORResult ZORQelMeasFeatServices::SearchMOXAttribut(ZORIParmPublisher_var& publisher,
                                                    const ZORUnicodeString& name,
                                                    ZORIMoxParm_var& parameter) {
  if (!publisher) return E_FAIL;
  ZORListValZORBaseUnknown_var* list = nullptr;
  ZORResult rc = E_FAIL;
  if (publisher->GetDirectChildren("ZORIMoxParm", list) == S_OK && list) {
    const std::string wanted = name.ConvertToChar();
    for (int i = 1; i <= list->Size(); ++i) {
      ZORIMoxParm_var parm((*list)[i]);
      if (!!parm && Answers(parm, wanted)) {
        parameter = parm;
        rc = S_OK;
        break;
      }
    }
  }
  // This method owns the returned list; deleting a null one is harmless, so failed lookups end
  // here too.
  delete list;
  return rc;
}

// Creates the list on first use, so a caller can start from a null pointer and collect over
// several calls. The caller owns the list.
ZORResult ZORQelMeasFeatServices::AddMOXInListBU(ZORIMoxParm_var& parameter,
                                                 ZORListValZORBaseUnknown_var** list) {
  if (!list || !parameter) return E_FAIL;
  if (!*list) *list = new ZORListValZORBaseUnknown_var();
  (*list)->Append(ZORBaseUnknown_var(static_cast<ZORBaseUnknown*>(parameter)));
  return S_OK;
}

// With a null `list` this is a plain test that the parameter exists.
ZORResult ZORQelMeasFeatServices::SearchAndAddMOXAttribut(ZORIParmPublisher_var& publisher,
                                                          const ZORUnicodeString& name,
                                                          ZORListValZORBaseUnknown_var** list) {
  ZORIMoxParm_var parm;
  const ZORResult rc = SearchMOXAttribut(publisher, name, parm);
  if (rc == S_OK && list) AddMOXInListBU(parm, list);
  return rc;
}

namespace {
// The magnitude of the name, or null (an empty name included).
const ZORMoxMagnitude* MagnitudeNamed(const ZORUnicodeString& name) {
  return name.IsEmpty() ? nullptr : ZORParmDictionary::FindMagnitude(name.ConvertToChar());
}
} // namespace

// Takes `value` in the magnitude's storage unit and gives it in SI; were that unit the millimetre,
// 25 would give 0.025. An empty or unknown magnitude fails and leaves `out` alone.
ZORResult ZORQelMeasFeatServices::ConvertValueInMKS(double value, const ZORUnicodeString& magnitude,
                                                    double& out) {
  const ZORMoxMagnitude* m = MagnitudeNamed(magnitude);
  const ZORMoxUnit* unit = m ? m->GetStorageUnit() : nullptr;
  if (!unit) return E_FAIL;
  out = unit->ToSI(value);
  return S_OK;
}

ZORResult ZORQelMeasFeatServices::ConvertValueFromMKS(double value,
                                                      const ZORUnicodeString& magnitude,
                                                      double& out) {
  const ZORMoxMagnitude* m = MagnitudeNamed(magnitude);
  const ZORMoxUnit* unit = m ? m->GetStorageUnit() : nullptr;
  if (!unit) return E_FAIL;
  out = unit->FromSI(value);
  return S_OK;
}

// Brings the value to SI, has the current unit write it as text and reads that text back, so `out`
// carries whatever rounding the text applied.
ZORResult ZORQelMeasFeatServices::ConvertMeasureParmToISO(ZORMeasParamMox kind, double value,
                                                          double& out) {
  const char* name = MagnitudeOfKind(static_cast<int>(kind));
  const ZORMoxMagnitude* m = name ? ZORParmDictionary::FindMagnitude(name) : nullptr;
  if (!m) return E_FAIL;
  const ZORMoxUnit* current = m->GetCurrentUnit();
  const ZORMoxUnit* storage = m->GetStorageUnit();
  if (!current || !storage) return E_FAIL;
  const double si = storage->ToSI(value);
  // Without the trailing-zeros display, 0 decimals are passed whatever the decimals setting holds.
  const int decimals = ZORMoxNumbersDisplay::GetShowTrailingZerosProperty() != 0
                           ? ZORMoxNumbersDisplay::GetRWDecimalsNbProperty()
                           : 0;
  double read = 0.0;
  if (current->TextToValue(current->ValueToText(si, decimals), read) != S_OK) return E_FAIL;
  out = read;
  return S_OK;
}

// Marks row `kind` with 1 in column 0 and puts the value in column 1. Kinds listed in the switch
// span three rows: kind 5 puts a, b and c in rows 5, 6 and 7, and kind 28 needs a table reaching
// row 30. For other kinds b and c are ignored.
void ZORQelMeasFeatServices::FillTablMoxResult(double (*table)[2], ZORMeasParamMox kind, double a,
                                               double b, double c) {
  if (!table) return;
  const int k = static_cast<int>(kind);
  if (k < 0) return;
  table[k][0] = 1.0;
  table[k][1] = a;
  switch (k) {
    case 5: case 8: case 11: case 14: case 17: case 22: case 25: case 28:
      table[k + 1][0] = 1.0;
      table[k + 1][1] = b;
      table[k + 2][0] = 1.0;
      table[k + 2][1] = c;
      break;
    default:
      break;
  }
}
