#pragma once
#include "knowledge/ZORIParmPublisher.h"

// The operations of ZORIParmPublisher on a list of children (one reference
// each), shared by parameter sets and the publisher extension of products
// and parts.
namespace zorhost {

ZORResult ParmDirectChildren(const ZORListValZORBaseUnknown_var& children, const char* typeName,
                             ZORListValZORBaseUnknown_var*& list);
ZORResult ParmAllChildren(const ZORListValZORBaseUnknown_var& children, const char* typeName,
                          ZORListValZORBaseUnknown_var*& list);
ZORResult ParmAppend(ZORListValZORBaseUnknown_var& children, ZORBaseUnknown* owner,
                     ZORBaseUnknown* child);
ZORResult ParmRemove(ZORListValZORBaseUnknown_var& children, ZORBaseUnknown* child);
// Hands each child that is a parameter to `visitor`, in order (nothing for a
// null visitor).
void ParmVisit(const ZORListValZORBaseUnknown_var& children, ZORIParmVisitor* visitor);

// True when object answers the interface named typeName or is of that kind.
bool IsOfParmType(ZORBaseUnknown* object, const char* typeName);

} // namespace zorhost
