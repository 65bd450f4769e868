#pragma once
#include "knowledge/ZORIMoxRelation.h"
#include "object/ZORBaseUnknown.h"
#include "object/ZORHostExport.h"
#include "object/ZORResult.h"

// Services on relations.
class ZOR_HOST_EXPORT ZORMoxParmServices {
 public:
  // Puts `relation` in the current relation set: the relation set of
  // `publisher` (a part or product) when given; otherwise that of the part
  // whose feature container made the relation's output parameter, else that
  // of the part of the current editor's document. The relation set is the
  // parameter set "Relations" published by the part (made on first use); it
  // holds the relation. E_FAIL for a null relation or when no part is found;
  // a relation already in the set answers S_OK.
  static ZORResult AddToCurrentRelationSet(ZORIMoxRelation* relation, ZORBaseUnknown* publisher);
};
