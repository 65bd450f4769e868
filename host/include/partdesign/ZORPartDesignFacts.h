#pragma once
// Host side: the fixture facts behind the thickness, slave-geometry and
// view-manager interfaces (set through the testkit, zhost/PartDesign.h).
#include "object/ZORBaseUnknown.h"
#include "system/ZORUnicodeString.h"

struct ZORThicknessFact {
  double first = 0.0;
  ZORResult firstCode = S_OK;
  double second = 0.0;
  ZORResult secondCode = S_OK;
};

ZOR_HOST_EXPORT void ZORSetThicknessFact(ZORBaseUnknown* object, const ZORThicknessFact& fact);
// The master is not held: it must outlive the fact (same document).
ZOR_HOST_EXPORT void ZORSetSlaveFact(ZORBaseUnknown* slave, ZORBaseUnknown* master);
ZOR_HOST_EXPORT void ZORSetViewLabelFact(ZORBaseUnknown* part, const ZORUnicodeString& label);
