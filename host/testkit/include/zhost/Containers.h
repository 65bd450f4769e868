#pragma once
// Fixture facts of the compound container of product and process documents.
#include "object/ZORHostExport.h"

class ZORDocument;

namespace zhost {
// Whether the compound container answers ZORInit (no by default).
ZOR_HOST_EXPORT void SetCompoundInit(ZORDocument* document, bool offered);
// The answer of the compound container's simulation operation 1 (0 by default).
ZOR_HOST_EXPORT void SetSimulationAnswer(ZORDocument* document, int answer);
}  // namespace zhost
