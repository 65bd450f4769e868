/*
 * Keeps the named attributes of a model object and the references their values hold. Objects are
 * stored by identity with one reference for each value; Hold takes it, and ClearValues and
 * DropObjects give it back.
 */
#include "feature/ZORSpecAttributes.h"

#include "object/ZORBaseUnknown.h"

ZORSpecAttributes::~ZORSpecAttributes() { DropObjects(); }

ZORSpecAttribute& ZORSpecAttributes::Define(const std::string& name, ZORSpecAttrType type,
                                            bool list, int kindCode, int quality) {
  // A second definition of a name changes nothing: the first type, list flag, kind code and
  // quality stay.
  if (ZORSpecAttribute* found = Find(name)) return *found;
  ZORSpecAttribute a;
  a.name = name;
  a.type = type;
  a.list = list;
  a.kindCode = kindCode;
  a.quality = quality;
  attrs_.push_back(std::move(a));
  return attrs_.back();
}

ZORSpecAttribute* ZORSpecAttributes::Find(const std::string& name) {
  for (ZORSpecAttribute& a : attrs_)
    if (a.name == name) return &a;
  return nullptr;
}

void ZORSpecAttributes::Hold(ZORSpecAttrValue& value, ZORBaseUnknown* object) {
  ZORBaseUnknown* id = ZORIdentityOf(object);
  // AddRef comes before Release, so storing the object already held cannot drop its last
  // reference. A null object just empties the value.
  if (id) id->AddRef();
  if (value.object) value.object->Release();
  value.object = id;
}

void ZORSpecAttributes::ClearValues(ZORSpecAttribute& attribute) {
  std::vector<ZORSpecAttrValue> old;
  // The values leave the attribute before the first Release, so code run by a destructor finds an
  // empty list.
  old.swap(attribute.values);
  for (ZORSpecAttrValue& v : old)
    if (v.object) v.object->Release();
}

void ZORSpecAttributes::DropObjects() {
  for (ZORSpecAttribute& a : attrs_)
    for (ZORSpecAttrValue& v : a.values)
      if (ZORBaseUnknown* o = v.object) {
        // The pointer is cleared first, so a nested call during Release cannot release it again.
        v.object = nullptr;
        o->Release();
      }
}
