#pragma once
// Test API of the host's edition of visual properties: what the properties
// command does when the user changes a property of a selected element.
#include "object/ZORHostExport.h"
#include "object/ZORResult.h"
#include "visu/ZORVisPropertiesValues.h"

class ZORPathElement;

namespace zhost {

// Changes property `type` of the element at the leaf of `path` to its value
// in `values`, as the host's properties command does: the leaf's
// ZORIVisProperties gives the sub-type of the element for the property
// (GetSubTypeFromPath), the sub-type must be one of its geometry types
// (IsGeomTypeDefined), and the value is set for that geometry type
// (SetPropertiesAtt). The first failure is answered (E_FAIL for a null or
// empty path and for a leaf without visual properties); otherwise the answer
// of SetPropertiesAtt. `subType`, when given, receives the sub-type used.
ZOR_HOST_EXPORT ZORResult EditProperty(ZORPathElement* path, ZORVisPropertyType type,
                                       ZORVisPropertiesValues& values, int* subType = nullptr);
// Reads property `type` of the leaf of `path` for the sub-type the element
// gives (GetSubTypeFromPath, then GetPropertiesAtt). E_FAIL as above.
ZOR_HOST_EXPORT ZORResult ReadProperty(ZORPathElement* path, ZORVisPropertyType type,
                                       ZORVisPropertiesValues& values);

}  // namespace zhost
