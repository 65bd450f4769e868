// Leaf and display names of a selection path, and the measurable of its leaf
// in the context of the path.
#include "ZORQelPathUtilsIn.h"

#include "feature/ZORIAlias.h"
#include "feature/ZORILinkableObject.h"
#include "feature/ZORISpecObject.h"
#include "math/ZORMathAxis.h"
#include "measure/ZORIMeasurable.h"
#include "measure/ZORISiITFClashResult.h"
#include "measure/ZORISiSectionResult.h"
#include "partdesign/ZORIBodyRequest.h"
#include "partdesign/ZORIPrtPart.h"
#include "product/ZORIProduct.h"
#include "path/ZORPathElement.h"

namespace {

// Longest owner name shown when the caller asks for the cut form.
constexpr int kOwnerNameLength = 26;

// The object (its identity) that SearchObject finds for the interface I, with
// one reference, or null.
template <class I>
ZORBaseUnknown_var SearchOwner(ZORPathElement* path) {
  void* out = nullptr;
  if (!ZOR_SUCCEEDED(path->SearchObject(I::ClassName(), &out)) || !out) return nullptr;
  I* found = static_cast<I*>(out);
  ZORBaseUnknown_var object(ZORIdentityOf(found));
  found->Release();
  return object;
}

ZORUnicodeString AliasOf(ZORBaseUnknown* object) {
  ZORIAlias_var alias(object);
  return alias ? alias->GetAlias() : ZORUnicodeString();
}

// The alias of a model object (`named` tells whether it is one).
ZORUnicodeString SpecAliasOf(ZORBaseUnknown* object, bool& named) {
  named = false;
  ZORISpecObject_var spec(object);
  if (!spec) return ZORUnicodeString();
  ZORILinkableObject_var linkable(object);
  if (!linkable) return ZORUnicodeString();
  named = true;
  return linkable->GetAlias();
}

}  // namespace

ZORUnicodeString ZORQelPathUtilsIn::GetLeafElementName(ZORPathElement* path) {
  ZORBaseUnknown* leaf = nullptr;
  GetLeafElement(path, leaf);
  if (!path) return ZORUnicodeString();
  ZORUnicodeString name;
  if (leaf) name = AliasOf(leaf);
  path->InitToTopElement();
  return name;
}

ZORUnicodeString ZORQelPathUtilsIn::GetPathElementName(ZORPathElement* path, int noCut) {
  if (!path) return ZORUnicodeString();
  const ZORUnicodeString dots("...");

  // 1. Owner: the nearest product, else part, body, section or clash result.
  ZORUnicodeString owner;
  ZORBaseUnknown_var found = SearchOwner<ZORIProduct>(path);
  if (!found) found = SearchOwner<ZORIPrtPart>(path);
  if (!found) found = SearchOwner<ZORIBodyRequest>(path);
  if (!found) found = SearchOwner<ZORISiSectionResult>(path);
  if (!found) found = SearchOwner<ZORISiITFClashResult>(path);
  if (found) {
    bool named = false;
    owner = SpecAliasOf(found, named);
  }
  ZORUnicodeString result = owner;
  if (noCut == 0 && result.GetLengthInChar() > kOwnerNameLength) result.Resize(kOwnerNameLength, U' ');

  // 2. Feature: the nearest named model object from the leaf up.
  ZORUnicodeString feature;
  path->InitToLeafElement();
  while (ZORBaseUnknown* element = path->NextFatherElement()) {
    bool named = false;
    ZORUnicodeString alias = SpecAliasOf(element, named);
    if (!named) continue;
    feature = alias;
    break;
  }
  if (feature.GetLengthInChar() > 0 && feature != owner) result = feature + dots + result;

  // 3. Leaf.
  ZORBaseUnknown* leaf = nullptr;
  GetLeafElement(path, leaf);
  ZORUnicodeString leafName;
  if (leaf) leafName = AliasOf(leaf);
  if (leafName.GetLengthInChar() > 0 && leafName != feature && leafName != owner)
    result = leafName + dots + result;

  path->InitToTopElement();
  return result;
}

ZORResult ZORQelPathUtilsIn::GetMeasurableInContext(ZORPathElement* path,
                                                    ZORIMeasurable_var& measurable) {
  measurable = nullptr;
  if (!path) return E_FAIL;

  ZORBaseUnknown* leaf = nullptr;
  GetLeafElement(path, leaf);
  ZORIMeasurable_var leafMeasurable(leaf);

  // The leaf in the absolute axes of the nearest movable element above it.
  const ZORMathTransformation position = GetTransformationToLeaf(path);
  const ZORMathAxis axis = position * ZORMathAxis();

  if (!leafMeasurable) return E_FAIL;
  ZORIMeasurable* placed = nullptr;
  const ZORResult rc = leafMeasurable->PlacedIn(axis, placed);
  if (ZOR_SUCCEEDED(rc) && placed) measurable = placed;
  if (placed) placed->Release();
  return rc;
}
