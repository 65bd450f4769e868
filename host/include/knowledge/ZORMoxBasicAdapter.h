#pragma once
#include "knowledge/ZORIParmPublisher.h"
#include "object/ZORMetaClass.h"

// Base of the module's publisher extensions: the list of children the
// extended object publishes, held by identity with one reference each, in
// append order (the operations of ZORIParmPublisher, as on products and
// parts). A measure's parameters are saved with its document.
class ZOR_HOST_EXPORT ZORMoxBasicAdapter : public ZORBaseUnknown {
public:
  static ZORMetaClass* MetaObject();
  const ZORMetaClass* GetMetaObject() const override { return MetaObject(); }
  ZORMoxBasicAdapter();

  ZORResult GetDirectChildren(const char* typeName, ZORListValZORBaseUnknown_var*& list);
  ZORResult GetAllChildren(const char* typeName, ZORListValZORBaseUnknown_var*& list);
  // The extended object itself is refused (E_FAIL), like null and a repeat.
  ZORResult Append(ZORBaseUnknown* child);
  ZORResult RemoveChild(ZORBaseUnknown* child);
  // Visits the direct children that are parameters.
  virtual void VisitParameters(ZORIParmVisitor* visitor, int unused);

protected:
  ~ZORMoxBasicAdapter() override;

private:
  ZORListValZORBaseUnknown_var children_;
};
