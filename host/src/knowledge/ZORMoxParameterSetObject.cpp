/*
 * A named group of parameters, whose queries and changes all work on one child list through the
 * same helpers as the basic adapter. It adds no rules of its own, so a change in those helpers
 * reaches both kinds of publisher.
 */
#include "ZORParmChildren.h"
#include "knowledge/ZORMoxParmObjects.h"

ZORMoxParameterSetObject::ZORMoxParameterSetObject(std::string name)
    : ZORImplements("ZORMoxParameterSet"), name_(std::move(name)) {}

ZORMoxParameterSetObject::~ZORMoxParameterSetObject() = default;

ZORUnicodeString ZORMoxParameterSetObject::GetName() { return ZORUnicodeString(name_.c_str()); }

ZORResult ZORMoxParameterSetObject::GetDirectChildren(const char* typeName,
                                                      ZORListValZORBaseUnknown_var*& list) {
  return zorhost::ParmDirectChildren(children_, typeName, list);
}

ZORResult ZORMoxParameterSetObject::GetAllChildren(const char* typeName,
                                                   ZORListValZORBaseUnknown_var*& list) {
  return zorhost::ParmAllChildren(children_, typeName, list);
}

// Unlike the adapter, which hands over the object it extends, the set passes itself as the object
// the child is appended to.
ZORResult ZORMoxParameterSetObject::Append(ZORBaseUnknown* child) {
  return zorhost::ParmAppend(children_, this, child);
}

ZORResult ZORMoxParameterSetObject::RemoveChild(ZORBaseUnknown* child) {
  return zorhost::ParmRemove(children_, child);
}

void ZORMoxParameterSetObject::VisitParameters(ZORIParmVisitor* visitor, int) {
  zorhost::ParmVisit(children_, visitor);
}
