#pragma once
// Canonical selection paths of model objects (not installed).
#include <vector>

class ZORModelObject;
class ZORProductObject;
class ZORPathElement;

// A new path down to `leaf`: for an object of a part, [top..., part, body |
// set, feature, sub-element] where top is the instance chain ending at the
// last of `instances` (from its root product down), or the part's own root
// product when `instances` is empty, or nothing when `fromPart`. For a
// product: its chain of fathers from the root. Null when the chain does not
// hold (an instance that does not show the leaf's part, a part without root
// product).
ZORPathElement* ZORBuildModelPath(ZORModelObject* leaf,
                                  const std::vector<ZORProductObject*>& instances, bool fromPart);
