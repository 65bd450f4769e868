#pragma once
// Walks up a selection path from its leaf, as the measure services read it.
#include "feature/ZORISpecObject.h"
#include "path/ZORPathElement.h"

namespace ZORQelFeaturePaths {

// The leaf of a path (borrowed), or null for a null or empty path.
inline ZORBaseUnknown* Leaf(ZORPathElement* path) {
  if (!path || path->GetSize() == 0) return nullptr;
  path->InitToLeafElement();
  return path->NextFatherElement();
}

// The feature a path is watched through: the first element from the leaf
// upward that is a feature (a new reference), or null.
inline ZORISpecObject_var WatchedFeature(ZORPathElement* path) {
  if (!path) return nullptr;
  path->InitToLeafElement();
  while (ZORBaseUnknown* e = path->NextFatherElement()) {
    ZORISpecObject_var feature(e);
    if (!!feature) return feature;
  }
  return nullptr;
}

} // namespace ZORQelFeaturePaths
