/*
 * Keeps the list of parameters published on an extended object and answers child queries, appends,
 * removals and visits from it through the shared ParmXxx helpers. The list is the adapter's whole
 * working state. When the adapter goes, it detaches itself from the parameters, which may live on
 * in other hands.
 */
#include "knowledge/ZORMoxBasicAdapter.h"

#include "ZORParmChildren.h"
#include "feature/ZORISpecObject.h"
#include "knowledge/ZORMoxParmObjects.h"

ZORMetaClass* ZORMoxBasicAdapter::MetaObject() {
  static ZORMetaClass* meta =
      fct_RetrieveMetaObject("ZORMoxBasicAdapter", ZORTypeDescription, ZORBaseUnknown::MetaObject(),
                             nullptr, "ZORHost", sizeof(ZORMoxBasicAdapter));
  return meta;
}

ZORMoxBasicAdapter::ZORMoxBasicAdapter() = default;

// The parameters published here were valuated by the extended object, which
// goes with this adapter: they keep no pointer to it.
ZORMoxBasicAdapter::~ZORMoxBasicAdapter() {
  for (int i = 1; i <= children_.Size(); ++i) {
    // The list counts from 1. A child whose identity is not a parameter object, such as a
    // relation, has no valuator to clear and is passed over.
    if (auto* parm = dynamic_cast<ZORMoxParmObject*>(ZORIdentityOf(children_[i])))
      parm->SetValuator(nullptr, ZORMox::False);
  }
}

ZORResult ZORMoxBasicAdapter::GetDirectChildren(const char* typeName,
                                                ZORListValZORBaseUnknown_var*& list) {
  return zorhost::ParmDirectChildren(children_, typeName, list);
}

ZORResult ZORMoxBasicAdapter::GetAllChildren(const char* typeName,
                                             ZORListValZORBaseUnknown_var*& list) {
  return zorhost::ParmAllChildren(children_, typeName, list);
}

// The helper is given the extended object, not this adapter, as the object the child is appended
// to.
ZORResult ZORMoxBasicAdapter::Append(ZORBaseUnknown* child) {
  return zorhost::ParmAppend(children_, GetImpl(0), child);
}

ZORResult ZORMoxBasicAdapter::RemoveChild(ZORBaseUnknown* child) {
  return zorhost::ParmRemove(children_, child);
}

// An extended object that is a feature answers its feature container; one without ZORISpecObject
// stands as its own container.
ZORBaseUnknown* ZORMoxBasicAdapter::GetContainer() {
  ZORBaseUnknown* extended = GetImpl(0);
  ZORISpecObject_var feature(extended);
  return !feature ? extended : feature->GetFeatContainer();
}

void ZORMoxBasicAdapter::VisitParameters(ZORIParmVisitor* visitor, int) {
  zorhost::ParmVisit(children_, visitor);
}
