/*
 * Returns the list of documents by value, so callers can close documents while walking it.
 */
#include "zhost/OpenDocuments.h"

#include "product/ZORDocument.h"
#include "product/ZORModelState.h"

namespace zhost {

std::vector<ZORDocument*> OpenDocuments() { return ZORModel().documents; }

} // namespace zhost
