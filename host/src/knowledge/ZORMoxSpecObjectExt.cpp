// Knowledge parameters and relations as model objects: ZORISpecObject served
// on "ZORMoxParm" and "ZORMoxRelation" by a data extension, so that the
// parameter's own ZORIMoxParm::GetType and the feature's GetType stay apart.
// The extension shares the object's reference count and goes with it.
#include "../product/ZORModelState.h"
#include "ZORMoxOwners.h"
#include "feature/ZORISpecObject.h"
#include "knowledge/ZORMoxParmObjects.h"
#include "knowledge/ZORMoxRelationObject.h"
#include "object/ZORFillDictionary.h"
#include "object/ZORMetaClass.h"
#include "object/ZORTie.h"
#include "product/ZORModelObjects.h"
#include "zhost/Inject.h"
#include "zhost/Log.h"
#include "zhost/Objects.h"

namespace {

class ZORMoxSpecObjectExt : public ZORBaseUnknown {
public:
  static ZORMetaClass* MetaObject() {
    static ZORMetaClass* meta = [] {
      ZORMetaClass* m = fct_RetrieveMetaObject("ZORMoxSpecObjectExt", ZORDataExtension,
                                               ZORBaseUnknown::MetaObject(), "ZORMoxParm",
                                               "ZORHost", sizeof(ZORMoxSpecObjectExt));
      m->SetExtensionOf("ZORMoxRelation");
      return m;
    }();
    return meta;
  }
  const ZORMetaClass* GetMetaObject() const override { return MetaObject(); }

  ZORMoxParmObject* Parm() { return dynamic_cast<ZORMoxParmObject*>(GetImpl(0)); }
  ZORMoxRelationObject* Relation() { return dynamic_cast<ZORMoxRelationObject*>(GetImpl(0)); }
  // The parameter whose maker places the object: the parameter itself, or
  // the output of the relation.
  ZORMoxParmObject* Placing() {
    if (ZORMoxParmObject* p = Parm()) return p;
    ZORMoxRelationObject* r = Relation();
    return r ? r->Output() : nullptr;
  }

  // No geometry: every kind answers an empty list.
  ZORListValZORBaseUnknown_var* RelatedObjects(const char* kind) {
    return kind ? new ZORListValZORBaseUnknown_var() : nullptr;
  }
  int IsUpToDate() { return upToDate_ ? 1 : 0; }
  void SetUpToDate(int upToDate) { upToDate_ = upToDate != 0; }
  // A stale relation is evaluated again (while active); a host error goes
  // to the caller with the flag cleared. A parameter has nothing to build.
  ZORResult Update() {
    ZORBaseUnknown* self = GetImpl(0);
    zhost::Fault f = zhost::detail::Injected("spec.update", self);
    if (f.kind == zhost::Fault::Kind::Fail || f.kind == zhost::Fault::Kind::Null) return E_FAIL;
    if (f.kind == zhost::Fault::Kind::Code) return f.code;
    zhost::detail::AppendLog("feature", "Update", self, "");
    if (upToDate_) return S_OK;
    if (ZORMoxRelationObject* r = Relation()) r->Evaluate();
    upToDate_ = true;
    return S_OK;
  }
  ZORUnicodeString Name() {
    if (ZORMoxParmObject* p = Parm()) return p->GetName();
    ZORMoxRelationObject* r = Relation();
    return r ? r->GetName() : ZORUnicodeString();
  }
  const char* Type() { return GetImpl(0)->IsA(); }
  // The root container of the open document whose factory made the object,
  // or null.
  ZORBaseUnknown* FeatContainer() {
    ZORMoxParmObject* p = Placing();
    ZORDocument* doc = p ? zorhost::DocumentOfContainer(p->OwnerContainer()) : nullptr;
    return doc ? p->OwnerContainer() : nullptr;
  }
  ZORResult DocumentRoot(ZORISpecObject* root) {
    if (!root) return E_FAIL;
    zhost::detail::AppendLog("feature", "SetDocumentRoot", GetImpl(0),
                             zhost::SessionId(ZORIdentityOf(root)));
    return S_OK;
  }
  // A parameter's valuator when it is a feature (the measure that publishes
  // it); else the part whose container made the parameter (of a relation:
  // its output). One reference for the caller.
  ZORISpecObject* Father() {
    ZORMoxParmObject* p = Parm();
    if (ZORBaseUnknown* valuator = p ? p->GetValuator() : nullptr) {
      void* feature = nullptr;
      if (ZOR_SUCCEEDED(valuator->QueryInterface(ZORISpecObject::ClassName(), &feature)) && feature)
        return static_cast<ZORISpecObject*>(feature);
    }
    ZORPartObject* part = zorhost::OwningPartOf(Placing());
    if (!part) return nullptr;
    part->AddRef();
    return part;
  }
  ZORResult PreUpdate() {
    ZORBaseUnknown* self = GetImpl(0);
    zhost::Fault f = zhost::detail::Injected("spec.preUpdate", self);
    if (f.kind == zhost::Fault::Kind::Fail || f.kind == zhost::Fault::Kind::Null) return E_FAIL;
    zhost::detail::AppendLog("feature", "PreUpdate", self, "");
    if (f.kind == zhost::Fault::Kind::Code) return f.code;
    return S_OK;
  }

  // Public so that the dictionary's factory can make one; the object model
  // destroys it with its object.
  ~ZORMoxSpecObjectExt() override = default;

private:
  bool upToDate_ = true;
};

class TIE_ZORMoxSpecObjectExt : public ZORTie<ZORISpecObject, ZORMoxSpecObjectExt> {
public:
  using ZORTie::ZORTie;
  ZORListValZORBaseUnknown_var* GetRelatedObjects(const char* kind) override {
    return Impl()->RelatedObjects(kind);
  }
  // Knowledge objects hold no attributes and no geometry: the stamp stays 1.
  int GetUpdateStamp() override { return 1; }
  int IsUpToDate(void*) override { return Impl()->IsUpToDate(); }
  void SetUpToDate(int upToDate) override { Impl()->SetUpToDate(upToDate); }
  ZORResult Update(void*) override { return Impl()->Update(); }
  ZORUnicodeString GetName() override { return Impl()->Name(); }
  const char* GetType() override { return Impl()->Type(); }
  ZORSpecAttrKey* AddAttribute(const char*, int, int) override { return nullptr; }
  ZORBaseUnknown* GetFeatContainer() override { return Impl()->FeatContainer(); }
  ZORResult SetDocumentRoot(ZORISpecObject* root) override { return Impl()->DocumentRoot(root); }
  ZORISpecObject* GetFather() override { return Impl()->Father(); }
  ZORResult PreUpdate(void*) override { return Impl()->PreUpdate(); }
};

ZORBaseUnknown* MakeKnowledgeSpecObject(ZORBaseUnknown* extended) {
  return ZORMakeTie<TIE_ZORMoxSpecObjectExt, ZORMoxSpecObjectExt>(
      extended, ZORMoxSpecObjectExt::MetaObject(), ZORISpecObject::ClassName());
}

// Process lifetime, like the other rows of the stand-in.
const ZORFillDictionary* const kRow =
    new ZORFillDictionary(ZORMoxSpecObjectExt::MetaObject(), ZORISpecObject::MetaObject(),
                          &MakeKnowledgeSpecObject, nullptr, ZORDefaultRowLevel);

} // namespace
