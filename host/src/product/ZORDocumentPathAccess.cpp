// Path mapping of documents (ZORISPPPathAccess): a data extension of
// "ZORDocument" served through a default row once the test API switched it
// on (zhost::OfferPathAccess). The document displays its structure from its
// root product down:
// - slot 2, the displayed path of a selection path: a new path, the selection
//   path completed above its top with the father products of its top product
//   up to the root (a clone when the top is no product or a root);
// - slot 1, the model path of a displayed path: a clone (below the root the
//   two structures coincide).
#include "object/ZORFillDictionary.h"
#include "object/ZORMetaClass.h"
#include "object/ZORTie.h"
#include "path/ZORPathElement.h"
#include "product/ZORDocument.h"
#include "product/ZORISPPPathAccess.h"
#include "product/ZORModelObjects.h"
#include "zhost/DocumentServices.h"
#include "zhost/Log.h"

namespace {

class ZORDocumentPathAccess : public ZORBaseUnknown {
public:
  static ZORMetaClass* MetaObject() {
    static ZORMetaClass* meta = fct_RetrieveMetaObject("ZORDocumentPathAccess", ZORDataExtension,
                                                       ZORBaseUnknown::MetaObject(), "ZORDocument",
                                                       "ZORHost", sizeof(ZORDocumentPathAccess));
    return meta;
  }
  const ZORMetaClass* GetMetaObject() const override { return MetaObject(); }

  static ZORDocumentPathAccess* Of(ZORBaseUnknown* document, bool make) {
    ZORBaseUnknown* (*maker)() = nullptr;
    if (make) maker = []() -> ZORBaseUnknown* { return new ZORDocumentPathAccess(); };
    return dynamic_cast<ZORDocumentPathAccess*>(
        ZORExtensionImplementation(document, MetaObject(), maker));
  }

  ZORPathElement* GetSpecPath(ZORPathElement* displayedPath) {
    return displayedPath ? displayedPath->Clone() : nullptr;
  }
  ZORPathElement* GetDisplayedPath(ZORPathElement* selectionPath) {
    if (!selectionPath) return nullptr;
    zhost::detail::AppendLog("product", "GetDisplayedPath", ZORIdentityOf(GetImpl(0)));
    ZORPathElement* displayed = selectionPath->Clone();
    if (!displayed) return nullptr;
    displayed->InitToTopElement();
    auto* top = dynamic_cast<ZORProductObject*>(ZORIdentityOf(displayed->NextChildElement()));
    for (ZORProductObject* father = top ? top->FatherProduct() : nullptr; father;
         father = father->FatherProduct())
      displayed->AddFatherElement(static_cast<ZORBaseUnknown*>(father));
    displayed->InitToTopElement();
    return displayed;
  }

  bool offered = false;

protected:
  ~ZORDocumentPathAccess() override = default;
};

template <class T> class TIE_ZORISPPPathAccess : public ZORTie<ZORISPPPathAccess, T> {
public:
  using ZORTie<ZORISPPPathAccess, T>::ZORTie;
  ZORPathElement* GetSpecPath(ZORPathElement* p) override { return this->Impl()->GetSpecPath(p); }
  ZORPathElement* GetDisplayedPath(ZORPathElement* p) override {
    return this->Impl()->GetDisplayedPath(p);
  }
};

ZORBaseUnknown* CreatePathAccessTie(ZORBaseUnknown* extended) {
  ZORDocumentPathAccess* facts = ZORDocumentPathAccess::Of(extended, false);
  if (!facts || !facts->offered) return nullptr;
  return ZORMakeTie<TIE_ZORISPPPathAccess<ZORDocumentPathAccess>, ZORDocumentPathAccess>(
      extended, ZORDocumentPathAccess::MetaObject(), ZORISPPPathAccess::ClassName());
}

ZORFillDictionary pathAccessRow(ZORDocumentPathAccess::MetaObject(),
                                ZORISPPPathAccess::MetaObject(), CreatePathAccessTie, nullptr,
                                ZORDefaultRowLevel);

} // namespace

namespace zhost {

void OfferPathAccess(ZORDocument* document) {
  if (ZORDocumentPathAccess* facts = ZORDocumentPathAccess::Of(document, true))
    facts->offered = true;
}

} // namespace zhost
