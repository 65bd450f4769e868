#include "knowledge/ZORMoxBasicAdapter.h"

#include "ZORParmChildren.h"

ZORMetaClass* ZORMoxBasicAdapter::MetaObject() {
  static ZORMetaClass* meta =
      fct_RetrieveMetaObject("ZORMoxBasicAdapter", ZORTypeDescription, ZORBaseUnknown::MetaObject(),
                             nullptr, "ZORHost", sizeof(ZORMoxBasicAdapter));
  return meta;
}

ZORMoxBasicAdapter::ZORMoxBasicAdapter() = default;

ZORMoxBasicAdapter::~ZORMoxBasicAdapter() = default;

ZORResult ZORMoxBasicAdapter::GetDirectChildren(const char* typeName,
                                                ZORListValZORBaseUnknown_var*& list) {
  return zorhost::ParmDirectChildren(children_, typeName, list);
}

ZORResult ZORMoxBasicAdapter::GetAllChildren(const char* typeName,
                                             ZORListValZORBaseUnknown_var*& list) {
  return zorhost::ParmAllChildren(children_, typeName, list);
}

ZORResult ZORMoxBasicAdapter::Append(ZORBaseUnknown* child) {
  return zorhost::ParmAppend(children_, GetImpl(0), child);
}

ZORResult ZORMoxBasicAdapter::RemoveChild(ZORBaseUnknown* child) {
  return zorhost::ParmRemove(children_, child);
}
