// The measurable filter of picked leaves.
#include <cstring>

#include "ZORMeasureDocumentUtils.h"
#include "ZORQelPathUtilsIn.h"
#include "object/ZORBaseUnknown.h"

namespace {

// Compares the exact class name, so a derived class does not match, unlike the IsAKindOf tests
// below.
bool ClassIs(ZORBaseUnknown* object, const char* name) {
  const char* type = object->IsA();
  return type && std::strcmp(type, name) == 0;
}

}  // namespace

long FilterNonMeasurableEntities(ZORPathElement* path, ZORSiMeasureType type) {
  long result = E_FAIL;
  ZORBaseUnknown* leaf = nullptr;
  ZORQelPathUtilsIn::GetLeafElement(path, leaf);

  // These kinds count only for types other than 1: a PRTSketch leaf gives S_OK for type 2 but
  // E_FAIL for type 1.
  if (static_cast<int>(type) != 1) {
    if (!leaf) return E_FAIL;
    if (ClassIs(leaf, "PRTSketch") || ClassIs(leaf, "SketchSupport") ||
        leaf->IsAKindOf("ZORRepBRepAccessImpl"))
      result = S_OK;
  }
  if (!leaf) return result;
  // From here on the type plays no part.
  if (ClassIs(leaf, "RelationSet") || ClassIs(leaf, "RelationExpFct")) return S_OK;
  for (const char* kind : {"Literal", "ParameterSet", "UdfTemplate", "MaterialFeature", "UdfFeatureSet"})
    if (leaf->IsAKindOf(kind)) return S_OK;
  return result;
}
