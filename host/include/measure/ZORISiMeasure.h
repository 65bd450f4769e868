#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"
#include "path/ZORPathElement.h"
#include "measure/ZORISiDimension.h"
#include "measure/ZORISiMeasureTypeObject.h"
#include "measure/ZORSiCalculationType.h"
#include "measure/ZORSiDistanceRecord.h"
#include "system/ZORUnicodeString.h"

class ZORISpecObject;

// The host's generic measure (late type "MEASURE"): up to two selections,
// stored with the measure start-up's attributes ("Selection1", "Selection2").
class ZOR_HOST_EXPORT ZORISiMeasure : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORISiMeasure)
 public:
  // Type object of the measure.
  // Sets `type` to a new reference on the measure's type object, whose type
  // code is 0 for a measure between two items and 1 for a measure of one
  // item, or to null when the measure has none (E_FAIL). The last argument
  // is not read. By default the type object follows GetMeasureKind
  // (measure/ZORSiMeasureTypeObject.h).
  virtual ZORResult GetMeasureTypeObject(class ZORSiMeasureTypeObject*& type, int reserved);

  // Appends the stored elements of selection `which` (1 or 2) to `path`.
  // S_OK when at least one was appended; E_FAIL otherwise (null path, other
  // index, nothing stored, or an element that no longer reads).
  virtual ZORResult GetSelection(int which, ZORPathElement* path) = 0;
  // Replaces selection `which` (1 or 2) by the linkable elements of `path`,
  // from the top; a null path empties it. Selection 1 also loses the end
  // positions of a multi-selection. E_FAIL for another index or when
  // the measure lacks the attribute. Logged ("measure", "SetSelection").
  virtual ZORResult SetSelection(int which, ZORPathElement* path) = 0;
  // Kind of the measure: 0 one item, 1 between two items, 3 arcs (a fixture
  // fact, 0 by default). E_FAIL with `kind` untouched when the fixture gives none.
  virtual ZORResult GetMeasureKind(int& kind) = 0;

  // ---- results, settings and data of the measure (the feature services'
  // operations; an implementation without one answers E_NOTIMPL)
  // Mode of the measure (a fixture fact). E_FAIL with `mode` untouched when none.
  virtual ZORResult GetMeasureMode(int& mode) { (void)mode; return E_NOTIMPL; }
  // Item type of selection `which` (ZORSiMeasureItemType values; a fixture
  // fact). E_FAIL with `type` untouched when the selection has none.
  virtual ZORResult GetSelectionType(int which, int& type) { (void)which; (void)type; return E_NOTIMPL; }
  // Fills the distance record (both flags 0 unless the fixture sets them).
  virtual ZORResult GetDistanceRecord(ZORSiDistanceRecord& record) { (void)record; return E_NOTIMPL; }
  // 1 when the measure shows a centre of gravity (a fixture fact), else 0;
  // `flag` untouched when the measure does not say.
  virtual ZORResult GetCenterOfGravityFlag(int& flag) { (void)flag; return E_NOTIMPL; }
  virtual int GetNbDimensions() { return 0; }
  // The dimension at 0-based `index` (a new reference), or null.
  virtual ZORISiDimension* GetDimension(int index) { (void)index; return nullptr; }
  // Valuates the measure's own parameters from a results table: rows of
  // (valid flag, SI value); row 0 "Length", 1 "Angle", 3 "Area", 4 "Volume",
  // 5 to 7 "Gx", "Gy", "Gz". Rows beyond `count` are not read.
  virtual ZORResult ValuateFromTable(double (*rows)[2], int count) { (void)rows; (void)count; return E_NOTIMPL; }
  // Appends the stored axis-system path to `path`; E_FAIL when none is stored.
  virtual ZORResult GetAxisSystemPath(ZORPathElement* path) { (void)path; return E_NOTIMPL; }
  // Setters of the host's measure commands.
  virtual ZORResult SetSelectionName(int which, const ZORUnicodeString& name) { (void)which; (void)name; return E_NOTIMPL; }
  virtual ZORResult SetFather(ZORBaseUnknown* father) { (void)father; return E_NOTIMPL; }
  // The father (a new reference), or null.
  virtual ZORBaseUnknown* GetMeasureFather() { return nullptr; }
  virtual ZORResult SetAxisSystemFeature(ZORISpecObject* feature) { (void)feature; return E_NOTIMPL; }
  virtual ZORResult SetAxisSystemPath(ZORPathElement* path) { (void)path; return E_NOTIMPL; }
  virtual ZORResult SetIntSetting(int value) { (void)value; return E_NOTIMPL; }
  virtual ZORResult SetCalculationType(ZORSiCalculationType type) { (void)type; return E_NOTIMPL; }
  virtual int GetOnGeometryType() { return 0; }
  virtual ZORResult SetOnGeometryType(int value) { (void)value; return E_NOTIMPL; }
  // Recomputes what the measure shows from its stored data.
  virtual ZORResult Refresh() { return E_NOTIMPL; }
  // The measure's type object (a new reference in `type`), or E_FAIL with
  // `type` null when it has none. `option` is not read.
  virtual ZORResult GetTypeObject(ZORISiMeasureTypeObject_var& type, int option) {
    (void)option;
    type = nullptr;
    return E_NOTIMPL;
  }

  // ---- watched features (the measure hears their update stamps)
  // Fills an empty list of watched features of selection 1 and 2 with the
  // first feature of the selection from its leaf upward, then subscribes
  // the measure to the update stamp of every watched feature: a change stores
  // -1 as the first stamp of selection 1. S_OK when one was subscribed.
  virtual ZORResult RebuildSpecObjListAndSubscribe() { return E_NOTIMPL; }
  // Ends those subscriptions.
  virtual ZORResult UnsubscribeSpecObjects() { return E_NOTIMPL; }
};
using ZORISiMeasure_var = ZORVar<ZORISiMeasure>;
