// The publisher of products and parts: a data extension per object, served
// by a default row, that holds what the object publishes.
#include <cstring>

#include "ZORParmChildren.h"
#include "feature/ZORISpecObject.h"
#include "object/ZORFillDictionary.h"
#include "object/ZORMetaClass.h"

namespace {

class ZORParmPublisherExt : public ZORBaseUnknown {
public:
  static ZORMetaClass* MetaObject() {
    static ZORMetaClass* meta = [] {
      ZORMetaClass* m = fct_RetrieveMetaObject("ZORParmPublisherExt", ZORDataExtension,
                                               ZORBaseUnknown::MetaObject(), "ASMPRODUCT",
                                               "ZORHost", sizeof(ZORParmPublisherExt));
      m->SetExtensionOf("MechanicalPart");
      m->SetExtensionOf("MEASURE");  // the generic measure publishes its results
      return m;
    }();
    return meta;
  }
  const ZORMetaClass* GetMetaObject() const override { return MetaObject(); }

  ZORResult GetDirectChildren(const char* typeName, ZORListValZORBaseUnknown_var*& list) {
    return zorhost::ParmDirectChildren(children_, typeName, list);
  }
  ZORResult GetAllChildren(const char* typeName, ZORListValZORBaseUnknown_var*& list) {
    return zorhost::ParmAllChildren(children_, typeName, list);
  }
  ZORResult Append(ZORBaseUnknown* child) {
    return zorhost::ParmAppend(children_, GetImpl(0), child);
  }
  ZORResult RemoveChild(ZORBaseUnknown* child) { return zorhost::ParmRemove(children_, child); }
  // Products and parts take the user's parameters; the generic measure
  // publishes its own results.
  int AllowUserAppend() { return std::strcmp(GetImpl(0)->IsA(), "MEASURE") == 0 ? 0 : 1; }
  // The feature container of the extended object (the part's; null for a
  // product).
  ZORBaseUnknown* GetContainer() {
    ZORISpecObject_var feature(GetImpl(0));
    return !feature ? nullptr : feature->GetFeatContainer();
  }
  void VisitParameters(ZORIParmVisitor* visitor, int) { zorhost::ParmVisit(children_, visitor); }

  // Public so that the dictionary's factory can make one; the object model
  // destroys it with its object.
  ~ZORParmPublisherExt() override = default;

private:
  ZORListValZORBaseUnknown_var children_;
};

ZORBaseUnknown* CreateTIEZORIParmPublisherZORParmPublisherExt(ZORBaseUnknown* extended) {
  return ZORMakeTie<TIE_ZORIParmPublisher<ZORParmPublisherExt>, ZORParmPublisherExt>(
      extended, ZORParmPublisherExt::MetaObject(), ZORIParmPublisher::ClassName());
}

// Process lifetime, like the other rows of the stand-in.
const ZORFillDictionary* const kRow = new ZORFillDictionary(
    ZORParmPublisherExt::MetaObject(), ZORIParmPublisher::MetaObject(),
    &CreateTIEZORIParmPublisherZORParmPublisherExt, nullptr, ZORDefaultRowLevel);

} // namespace
