#include "measure/ZORSiMeasureTypeObject.h"

#include "measure/ZORISiMeasure.h"

ZORSiMeasureTypeObject::ZORSiMeasureTypeObject(int typeCode)
    : ZORNativeObject("ZORSiMeasureTypeObject"), typeCode_(typeCode) {
  DeclareClassKind("ZORSiMeasureTypeObject");
}

ZORSiMeasureTypeObject::~ZORSiMeasureTypeObject() = default;

// The type code numbers the two main kinds the other way round from the
// measure kind: kind 0 (one item) is code 1, kind 1 (between two items) is
// code 0; any other kind keeps its number. A measure without a kind has no
// type object.
ZORResult ZORISiMeasure::GetMeasureTypeObject(ZORSiMeasureTypeObject*& type, int) {
  type = nullptr;
  int kind = -1;
  if (ZOR_FAILED(GetMeasureKind(kind))) return E_FAIL;
  const int code = kind == 0 ? 1 : kind == 1 ? 0 : kind;
  type = new ZORSiMeasureTypeObject(code);
  return S_OK;
}
