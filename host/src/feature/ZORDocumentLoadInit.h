#pragma once
class ZORDocument;

namespace zorhost {
// After a document was loaded: ZORInit::Init on each of its containers that
// answers ZORInit, in the order root container, compound container, measure
// container. A ZORError escaping an Init is flushed, counted as escaped and
// logged ("feature", "escaped").
void InitLoadedContainers(ZORDocument* document);
}  // namespace zorhost
