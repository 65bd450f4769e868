#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"
#include "visu/ZORVisPropertiesValues.h"

class ZORPathElement;

// Visual properties of an object: colour, symbol, line type and width per
// (property type, geometry type), and one show attribute per object.
class ZOR_HOST_EXPORT ZORIVisProperties : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIVisProperties)
public:
  // Stores property `type` of `values` for geometry type `geom` (the show
  // attribute for every geometry type). S_OK; type 1 is accepted and stores
  // nothing; E_FAIL for another type or when `values` has no value for it.
  // The last two arguments are not read.
  virtual ZORResult SetPropertiesAtt(ZORVisPropertiesValues& values, ZORVisPropertyType type,
                                     ZORVisGeomType geom, int = 0, int = 0) = 0;
  // Sets property `type` of `values` to the stored value, or to its default:
  // shown, colour (210, 210, 255, 255), line type 0, width 1, symbol 0. S_OK
  // (type 1: nothing set); E_FAIL for another type or a failed read.
  virtual ZORResult GetPropertiesAtt(ZORVisPropertiesValues& values, ZORVisPropertyType type,
                                     ZORVisGeomType geom, int = 0, int = 0) = 0;
  // The property sub-type of the element at the end of `path` for `type`.
  virtual ZORResult GetSubTypeFromPath(ZORPathElement* path, ZORVisPropertyType type, int& subType,
                                       unsigned int& geomTypes) = 0;
  // S_OK when the geometry type is one the object has.
  virtual ZORResult IsGeomTypeDefined(ZORVisGeomType& geom) = 0;
};
using ZORIVisProperties_var = ZORVar<ZORIVisProperties>;

template <class T> class TIE_ZORIVisProperties : public ZORTie<ZORIVisProperties, T> {
public:
  using ZORTie<ZORIVisProperties, T>::ZORTie;
  ZORResult SetPropertiesAtt(ZORVisPropertiesValues& values, ZORVisPropertyType type,
                             ZORVisGeomType geom, int a = 0, int b = 0) override {
    return this->Impl()->SetPropertiesAtt(values, type, geom, a, b);
  }
  ZORResult GetPropertiesAtt(ZORVisPropertiesValues& values, ZORVisPropertyType type,
                             ZORVisGeomType geom, int a = 0, int b = 0) override {
    return this->Impl()->GetPropertiesAtt(values, type, geom, a, b);
  }
  ZORResult GetSubTypeFromPath(ZORPathElement* path, ZORVisPropertyType type, int& subType,
                               unsigned int& geomTypes) override {
    return this->Impl()->GetSubTypeFromPath(path, type, subType, geomTypes);
  }
  ZORResult IsGeomTypeDefined(ZORVisGeomType& geom) override {
    return this->Impl()->IsGeomTypeDefined(geom);
  }
};
