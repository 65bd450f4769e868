// The children the model tree shows below bodies, geometrical sets, parts
// and products, read from the feature tree: default rows of
// ZORINavigateObject on "MechanicalTool", "HybridBody", "TOVTool",
// "MechanicalPart" and "ASMPRODUCT" (more specific than the features' row,
// which shows no children).
//
// - A body or set: its features and nested sets, in tree order.
// - A part: its bodies, sets and the features placed directly below it.
// - A product with instances below it: those instances, in order.
// - A product leaf (an instance whose part is loaded): the content of its
//   part (the part node is folded into the instance), then the measure
//   container of the part's document when it has one.
// Null when there is nothing to show (an unloaded instance, an empty body).
#include "feature/ZORIAlias.h"
#include "measure/ZORMeasureObjects.h"
#include "navig/ZORINavigateObject.h"
#include "object/ZORFillDictionary.h"
#include "object/ZORMetaClass.h"
#include "object/ZORTie.h"
#include "product/ZORDocument.h"
#include "product/ZORModelObjects.h"

namespace {

void AppendChildren(ZORModelObject* object, ZORListValZORBaseUnknown_var& out) {
  for (ZORModelObject* child : object->Children())
    out.Append(ZORBaseUnknown_var(static_cast<ZORBaseUnknown*>(child)));
}

class ZORModelNavigation : public ZORBaseUnknown {
public:
  static ZORMetaClass* MetaObject() {
    static ZORMetaClass* meta = [] {
      ZORMetaClass* m = fct_RetrieveMetaObject("ZORModelNavigation", ZORCodeExtension,
                                               ZORBaseUnknown::MetaObject(), "MechanicalTool",
                                               "ZORHost", sizeof(ZORModelNavigation));
      for (const char* type : {"HybridBody", "TOVTool", "MechanicalPart", "ASMPRODUCT"})
        m->SetExtensionOf(type);
      return m;
    }();
    return meta;
  }
  const ZORMetaClass* GetMetaObject() const override { return MetaObject(); }

  ZORListValZORBaseUnknown_var* GetChildren() {
    auto* object = dynamic_cast<ZORModelObject*>(ZORIdentityOf(GetImpl(0)));
    if (!object) return nullptr;
    auto* list = new ZORListValZORBaseUnknown_var();
    auto* product = dynamic_cast<ZORProductObject*>(object);
    if (!product) {
      AppendChildren(object, *list);
    } else if (!product->Children().empty()) {
      AppendChildren(product, *list);
    } else if (ZORPartObject* part = product->ShapePart()) {
      AppendChildren(part, *list);
      ZORDocument* partDocument = part->GetDocument();
      if (ZORMeasureContainerObject* measures =
              partDocument ? partDocument->MeasureContainer() : nullptr)
        list->Append(ZORBaseUnknown_var(static_cast<ZORBaseUnknown*>(measures)));
    }
    if (list->Size() == 0) {
      delete list;
      return nullptr;
    }
    return list;
  }
  ZORListOfZORUnicodeString* GetIdentifiers() {
    ZORIAlias_var alias(GetImpl(0));
    return new ZORListOfZORUnicodeString{!alias ? ZORUnicodeString() : alias->GetAlias()};
  }
};

ZORBaseUnknown* CreateModelNavigationTie(ZORBaseUnknown* extended) {
  return ZORMakeTie<TIE_ZORINavigateObject<ZORModelNavigation>, ZORModelNavigation>(
      extended, ZORModelNavigation::MetaObject(), ZORINavigateObject::ClassName());
}

ZORFillDictionary modelNavigationRow(ZORModelNavigation::MetaObject(),
                                     ZORINavigateObject::MetaObject(), CreateModelNavigationTie,
                                     nullptr, ZORDefaultRowLevel);

} // namespace
