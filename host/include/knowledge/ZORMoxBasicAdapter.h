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
  // What the module publishes is its own: no user append (0).
  int AllowUserAppend() { return 0; }
  // The feature container of the extended object when it is a feature (a
  // measure: its measure container), else the extended object itself (a
  // container publishing its members).
  ZORBaseUnknown* GetContainer();
  // Visits the direct children that are parameters.
  virtual void VisitParameters(ZORIParmVisitor* visitor, int unused);

protected:
  ~ZORMoxBasicAdapter() override;

private:
  ZORListValZORBaseUnknown_var children_;
};
