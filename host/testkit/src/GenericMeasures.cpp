/*
 * Writes test values straight into generic measure objects. Every function first resolves its
 * argument through the same helper, which gives null for a null pointer or another kind of object.
 * The setters then do nothing, while adding a dimension reports the failure by returning false.
 */
#include "zhost/GenericMeasures.h"

#include "measure/ZORMeasureObjects.h"
#include "measure/ZORSiDimensionObject.h"
#include "zhost/Objects.h"

namespace zhost {

namespace {
// Going through the identity lets callers pass any interface pointer of the measure, not just the
// object itself.
ZORGenericMeasureObject* Generic(ZORBaseUnknown* measure) {
  return measure ? dynamic_cast<ZORGenericMeasureObject*>(ZORIdentityOf(measure)) : nullptr;
}
}  // namespace

bool AddMeasureDimension(ZORBaseUnknown* measure, const DimensionValues& v) {
  ZORGenericMeasureObject* m = Generic(measure);
  if (!m) return false;
  // Filled in completely before it is handed to the measure.
  auto* d = new ZORSiDimensionObject(v.kind);
  d->first = v.first;
  d->second = v.second;
  d->area = v.area;
  d->volume = v.volume;
  d->centre = ZORMathPoint(v.centre[0], v.centre[1], v.centre[2]);
  m->AddDimension(d);
  // Gives back the creation reference, leaving the dimension to the measure.
  d->Release();
  return true;
}

void SetMeasureDistanceFlags(ZORBaseUnknown* measure, int first, int second) {
  if (ZORGenericMeasureObject* m = Generic(measure)) {
    m->distanceRecord.maximumFirst = first;
    m->distanceRecord.maximumSecond = second;
  }
}

void SetMeasureCenterFlag(ZORBaseUnknown* measure, int flag) {
  if (ZORGenericMeasureObject* m = Generic(measure)) m->centerFlag = flag;
}

void SetMeasureMode(ZORBaseUnknown* measure, int mode) {
  if (ZORGenericMeasureObject* m = Generic(measure)) m->measureMode = mode;
}

void SetMeasureSelectionType(ZORBaseUnknown* measure, int which, int type) {
  ZORGenericMeasureObject* m = Generic(measure);
  // The selection number counts from 1: 2 writes selectionType[1], and 0 or 3 is ignored.
  if (m && which >= 1 && which <= 2) m->selectionType[which - 1] = type;
}

void SetMeasureItems(ZORBaseUnknown* measure, int count) {
  if (ZORGenericMeasureObject* m = Generic(measure)) m->SetItemCount(count);
}

void SetMeasureTypeCode(ZORBaseUnknown* measure, int code) {
  if (ZORGenericMeasureObject* m = Generic(measure)) m->typeCode = code;
}

}  // namespace zhost
