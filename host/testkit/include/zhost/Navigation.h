#pragma once
// Test API of the model tree's own content: features placed directly below
// a part (its reference planes, a sketch on a plane).
#include "modeler/ZORPolyGeometry.h"
#include "object/ZORHostExport.h"

class ZORFeatureObject;
class ZORPartObject;

namespace zhost {

// A new feature of `type` ("TOVPlane", "PRTSketch", ...) with `geometry`
// (mm, part frame) directly below the part, after its bodies and sets,
// alias "<type>.<k>" (borrowed; the part holds it). It belongs to no body:
// the part's bodies, geometry and results do not change.
ZOR_HOST_EXPORT ZORFeatureObject* AddPartFeature(ZORPartObject* part, const char* type,
                                                 ZORPolyGeometry geometry);

} // namespace zhost
