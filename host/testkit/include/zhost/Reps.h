#pragma once
#include "object/ZORHostExport.h"

class ZORBaseUnknown;
class ZORRep;

namespace zhost {

// Says whether `element` shows its representation. Displayed elements have
// their representation from their creation (ZORI3DGeoVisu operation 2 answers
// it); SetDisplayed(element, false) lets go of the one it has, and operation 2
// then answers null until operation 1 or 9 builds one. Elements that do not
// offer ZORI3DGeoVisu are ignored.
ZOR_HOST_EXPORT void SetDisplayed(ZORBaseUnknown* element, bool displayed);

namespace detail {

// Hidden test of the representations: answers true when the element's stored
// show attribute is 1. The visual-properties code installs it; without one
// every element is shown. Null restores that default. Process-wide.
using RepHiddenQuery = bool (*)(ZORBaseUnknown* element);
ZOR_HOST_EXPORT void SetRepHiddenQuery(RepHiddenQuery query);
ZOR_HOST_EXPORT bool RepElementHidden(ZORBaseUnknown* element);

// How the representation of the elements of a late type is made: a new
// representation carrying its creator's reference, or null when the element
// has none. Registering a maker makes every object of that late type (and of
// the late types below it in the type table) offer ZORI3DGeoVisu through the
// stand-in's default row; the maker of the most specific late type wins.
// Process lifetime; a second maker for a late type replaces the first.
using RepMaker = ZORRep* (*)(ZORBaseUnknown* element);
ZOR_HOST_EXPORT void RegisterRepMaker(const char* lateType, RepMaker maker);

// The element's own representation, made when it has none (as operation 1
// does, without log or injection); null when it has none. No reference is
// added. Makers use it for the representations of their children.
ZOR_HOST_EXPORT ZORRep* ElementRep(ZORBaseUnknown* element);

// Brings the representation the element already has (none is made) up to
// its model: a product's placement becomes its local position, the mesh of a
// body's or a feature's representation becomes its current geometry. Bags
// keep their children. Moves and edits of the test API call it, as the
// host's visualisation follows the model it shows.
ZOR_HOST_EXPORT void RefreshRep(ZORBaseUnknown* element);

} // namespace detail
} // namespace zhost
