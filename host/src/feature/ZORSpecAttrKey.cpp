/*
 * Makes the keys by which attributes of a model object are addressed. GetKey checks that the
 * object behind the access interface has an attribute of the given name, then returns a new key.
 * The macros at the end generate one named getter for each entry of two key lists, and these
 * getters go through GetKey.
 */
#include "feature/ZORSpecAttrKey.h"

#include <cstring>

#include "feature/ZORKeySetZORSiMuStUpDocument.h"
#include "product/ZORModelObjects.h"

ZORSpecAttrKey::ZORSpecAttrKey(std::string name) : ZORImplements("ZORSpecAttrKey"), name_(std::move(name)) {
  DeclareClassKind("ZORSpecAttrKey");
}

ZORSpecAttrKey::~ZORSpecAttrKey() = default;

// The pointer is returned without AddRef and untyped, so the caller must cast it back to the class
// it named.
void* ZORSpecAttrKey::BuiltInInterface(const char* ifaceName) {
  if (std::strcmp(ifaceName, "ZORSpecAttrKey") == 0) return this;
  return ZORImplements::BuiltInInterface(ifaceName);
}

ZORSpecAttrKey* ZORKeySetZORSiMuStUpDocument::GetKey(ZORISpecAttrAccess* access, const char* name) {
  if (!access || !name) return nullptr;
  // Attributes live on the identity object, so the interface pointer is resolved to it before the
  // cast.
  auto* spec = dynamic_cast<ZORSpecModelObject*>(ZORIdentityOf(access));
  if (!spec || !spec->Attributes().Find(name)) return nullptr;
  return new ZORSpecAttrKey(name);
}

// Only the list entry is passed as the attribute name: an entry X yields GetKeyMEASURE_INERTIAX,
// which looks up "X" without the prefix.
#define ZOR_KEYSET_MI(name)                                                                 \
  ZORSpecAttrKey* ZORKeySetZORSiMuStUpDocument::GetKeyMEASURE_INERTIA##name(               \
      ZORISpecAttrAccess* access) {                                                         \
    return GetKey(access, #name);                                                           \
  }
#define ZOR_KEYSET_M(name)                                                                             \
  ZORSpecAttrKey* ZORKeySetZORSiMuStUpDocument::GetKeyMEASURE##name(ZORISpecAttrAccess* access) { \
    return GetKey(access, #name);                                                                     \
  }
ZOR_MEASURE_INERTIA_KEYS(ZOR_KEYSET_MI)
ZOR_MEASURE_KEYS(ZOR_KEYSET_M)
