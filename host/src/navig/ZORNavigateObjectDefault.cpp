// The stand-in's default ZORINavigateObject and ZORINavigateObjectPPR of
// features, default rows on "ZORFeature": a feature shows no children in the
// tree, and its one identifier is its alias. A module row on a more specific
// late type overrides them.
#include "feature/ZORIAlias.h"
#include "navig/ZORINavigateObject.h"
#include "navig/ZORINavigateObjectPPR.h"
#include "object/ZORFillDictionary.h"
#include "object/ZORMetaClass.h"
#include "object/ZORTie.h"

namespace {

class ZORNavigateObjectDefault : public ZORBaseUnknown {
 public:
  static ZORMetaClass* MetaObject() {
    static ZORMetaClass* meta = fct_RetrieveMetaObject(
        "ZORNavigateObjectDefault", ZORCodeExtension, ZORBaseUnknown::MetaObject(), "ZORFeature",
        "ZORHost", sizeof(ZORNavigateObjectDefault));
    return meta;
  }
  const ZORMetaClass* GetMetaObject() const override { return MetaObject(); }
  ZORListValZORBaseUnknown_var* GetChildren() { return nullptr; }
  ZORListOfZORUnicodeString* GetIdentifiers() {
    ZORIAlias_var alias(GetImpl(0));
    return new ZORListOfZORUnicodeString{!alias ? ZORUnicodeString() : alias->GetAlias()};
  }
};

ZORBaseUnknown* CreateNavigateTie(ZORBaseUnknown* extended) {
  return ZORMakeTie<TIE_ZORINavigateObject<ZORNavigateObjectDefault>, ZORNavigateObjectDefault>(
      extended, ZORNavigateObjectDefault::MetaObject(), ZORINavigateObject::ClassName());
}

ZORBaseUnknown* CreateNavigatePPRTie(ZORBaseUnknown* extended) {
  return ZORMakeTie<TIE_ZORINavigateObjectPPR<ZORNavigateObjectDefault>, ZORNavigateObjectDefault>(
      extended, ZORNavigateObjectDefault::MetaObject(), ZORINavigateObjectPPR::ClassName());
}

ZORFillDictionary navigateDefaultRow(ZORNavigateObjectDefault::MetaObject(),
                                     ZORINavigateObject::MetaObject(), CreateNavigateTie, nullptr,
                                     ZORDefaultRowLevel);
ZORFillDictionary navigatePPRDefaultRow(ZORNavigateObjectDefault::MetaObject(),
                                        ZORINavigateObjectPPR::MetaObject(), CreateNavigatePPRTie,
                                        nullptr, ZORDefaultRowLevel);

}  // namespace
