/*
 * Answers the values of one measured dimension from its fields, with the kind deciding which
 * grouped results may be read. The single values are returned whatever the kind is.
 */
#include "measure/ZORSiDimensionObject.h"

ZORSiDimensionObject::ZORSiDimensionObject(int k) : ZORImplements("ZORSiDimension"), kind(k) {
  DeclareClassKind("ZORSiDimensionObject");
}

ZORSiDimensionObject::~ZORSiDimensionObject() = default;

ZORResult ZORSiDimensionObject::GetDimensionKind(int& k) {
  k = kind;
  return S_OK;
}

ZORResult ZORSiDimensionObject::GetFirstValue(double& value) {
  value = first;
  return S_OK;
}

ZORResult ZORSiDimensionObject::GetSecondValue(double& value) {
  value = second;
  return S_OK;
}

ZORResult ZORSiDimensionObject::GetSurfaceValues(double& a, ZORMathPoint& c) {
  // Outputs are zeroed before the kind check, so a refused call leaves 0.0 and a default point.
  a = 0.0;
  c = ZORMathPoint();
  if (kind != 6) return E_FAIL;
  a = area;
  c = centre;
  return S_OK;
}

ZORResult ZORSiDimensionObject::GetVolumeValues(double& v, double& a, ZORMathPoint& c) {
  v = a = 0.0;
  c = ZORMathPoint();
  // Kinds 7 and 2 both carry volume values; kind 6 is refused here.
  if (kind != 7 && kind != 2) return E_FAIL;
  v = volume;
  a = area;
  c = centre;
  return S_OK;
}
