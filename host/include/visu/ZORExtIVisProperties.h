#pragma once
#include <map>
#include <utility>

#include "object/ZORBaseUnknown.h"
#include "object/ZORMetaClass.h"
#include "visu/ZORVisPropertiesValues.h"

class ZORPathElement;

// The host's storage of visual properties, as an extension implementation:
// the stand-in's default ZORIVisProperties of every object, and the base of
// the module's own visual-property extensions.
// - SetPropertiesAtt is logged ("visu", "SetPropertiesAtt", the object;
//   detail "ptype=p gtype=g <value> rc=<code>").
// - GetPropertiesAtt has the injection point "visprop.get" (target: the
//   object; Fail: E_FAIL, values untouched). A failed read is logged ("visu",
//   "GetPropertiesAtt", the object, "failed ptype=p").
// - GetSubTypeFromPath answers subtype 0 and S_OK (geomTypes untouched);
//   IsGeomTypeDefined answers S_OK for every geometry type.
class ZOR_HOST_EXPORT ZORExtIVisProperties : public virtual ZORBaseUnknown {
public:
  // Metaclass of the default extension (also the base metaclass of the
  // module's visual-property extensions).
  static ZORMetaClass* MetaObject();
  ZORExtIVisProperties();

  virtual ZORResult SetPropertiesAtt(ZORVisPropertiesValues& values, ZORVisPropertyType type,
                                     ZORVisGeomType geom, int = 0, int = 0);
  virtual ZORResult GetPropertiesAtt(ZORVisPropertiesValues& values, ZORVisPropertyType type,
                                     ZORVisGeomType geom, int = 0, int = 0);
  virtual ZORResult GetSubTypeFromPath(ZORPathElement* path, ZORVisPropertyType type, int& subType,
                                       unsigned int& geomTypes);
  virtual ZORResult IsGeomTypeDefined(ZORVisGeomType& geom);

  // Stores without logging (the test fixtures' stored show attribute).
  void StoreShow(ZORShowAttribut show) { show_ = show; }

  // Public so that the extension factories can make it (ZORMakeTie).
  ~ZORExtIVisProperties() override;

private:
  struct Stored {
    unsigned int color[4];
    int value;
  };
  ZORResult Store(const ZORVisPropertiesValues& values, ZORVisPropertyType type,
                  ZORVisGeomType geom);
  std::map<std::pair<int, int>, Stored> stored_; // (type, geom) -> value
  ZORShowAttribut show_ = ZORShowAttr;
};
