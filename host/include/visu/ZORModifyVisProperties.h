#pragma once
#include "visu/ZORNotification.h"
#include "visu/ZORVisPropertiesValues.h"

class ZORPathElement;

// Announces a change of visual properties of `object` (for property type
// `ptype` and geometry type `gtype`, with `values`). A show notification
// (ptype 7) changes what is displayed, not the stored attribute. Holds one
// reference to the object and to the path (both may be null).
class ZOR_HOST_EXPORT ZORModifyVisProperties : public ZORNotification {
public:
  ZORModifyVisProperties(ZORBaseUnknown* object, ZORPathElement* path, ZORVisGeomType gtype,
                         ZORVisPropertyType ptype, const ZORVisPropertiesValues& values);

  ZORBaseUnknown* GetObject() const { return object_; }
  ZORPathElement* GetPath() const { return path_; }
  ZORVisGeomType GetGeomType() const { return gtype_; }
  ZORVisPropertyType GetPropertyType() const { return ptype_; }
  const ZORVisPropertiesValues& GetValues() const { return values_; }

protected:
  ~ZORModifyVisProperties() override;

private:
  ZORBaseUnknown* object_;
  ZORPathElement* path_;
  ZORVisGeomType gtype_;
  ZORVisPropertyType ptype_;
  ZORVisPropertiesValues values_;
};
