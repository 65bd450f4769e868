// The stand-in's default ZORIAlias, a default row on "ZORBaseUnknown": model
// objects answer their alias, other objects the empty text. A module row on a
// more specific late type overrides it.
#include "feature/ZORIAlias.h"
#include "object/ZORDownCast.h"
#include "object/ZORFillDictionary.h"
#include "object/ZORMetaClass.h"
#include "object/ZORTie.h"
#include "product/ZORModelObjects.h"
#include "zhost/Inject.h"

namespace {

class ZORAliasDefault : public ZORBaseUnknown {
 public:
  static ZORMetaClass* MetaObject() {
    static ZORMetaClass* meta =
        fct_RetrieveMetaObject("ZORAliasDefault", ZORCodeExtension, ZORBaseUnknown::MetaObject(),
                               "ZORBaseUnknown", "ZORHost", sizeof(ZORAliasDefault));
    return meta;
  }
  const ZORMetaClass* GetMetaObject() const override { return MetaObject(); }
  ZORUnicodeString GetAlias() {
    auto* model = ZORDownCast<ZORModelObject>(ZORIdentityOf(this));
    return model ? model->GetAlias() : ZORUnicodeString();
  }
};

// Injection point alias.query (target: the object; Null): the object answers
// no ZORIAlias (the tie is not made, so a later query may answer it).
ZORBaseUnknown* CreateAliasDefaultTie(ZORBaseUnknown* extended) {
  if (zhost::detail::Injected("alias.query", extended).kind == zhost::Fault::Kind::Null)
    return nullptr;
  return ZORMakeTie<TIE_ZORIAlias<ZORAliasDefault>, ZORAliasDefault>(
      extended, ZORAliasDefault::MetaObject(), ZORIAlias::ClassName());
}

ZORFillDictionary aliasDefaultRow(ZORAliasDefault::MetaObject(), ZORIAlias::MetaObject(),
                                  CreateAliasDefaultTie, nullptr, ZORDefaultRowLevel);

}  // namespace
