#pragma once
// Test API: the open documents of the session.
#include <vector>

#include "object/ZORHostExport.h"

class ZORDocument;

namespace zhost {

// The open documents of the session, oldest first (borrowed).
ZOR_HOST_EXPORT std::vector<ZORDocument*> OpenDocuments();

} // namespace zhost
