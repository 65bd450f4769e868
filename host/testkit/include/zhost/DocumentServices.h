#pragma once
// Test API of the optional services of documents: lifecycle persistency, the
// compound-container manager and the path mapping. Each is switched on for
// the rest of the document's life (zhost::HideInterface hides it again).
#include "object/ZORHostExport.h"
#include "object/ZORResult.h"

class ZORDocument;

namespace zhost {

// The fixture answers of ZORIPrdPLMPersistency: the first query's int, the
// second query's int and its result code.
struct LifecycleReview {
  int mode = 0;
  int state = 0;
  ZORResult stateCode = S_OK;
};
// Makes the document answer ZORIPrdPLMPersistency with these answers. Its
// compound container (product and process documents) becomes a lifecycle
// compound: its kinds include "ZORWUDCompound".
ZOR_HOST_EXPORT void SetLifecycleReview(ZORDocument* document, const LifecycleReview& review);
// Makes the document answer ZORIWUDManager. Its container query gives the
// document's compound container (no reference added) and `containerCode`;
// a failing code, or a document without compound container, gives E_FAIL
// and null.
ZOR_HOST_EXPORT void OfferCompoundManager(ZORDocument* document, ZORResult containerCode = S_OK);
// Makes the document answer ZORISPPPathAccess (see docs/host.md).
ZOR_HOST_EXPORT void OfferPathAccess(ZORDocument* document);

} // namespace zhost
