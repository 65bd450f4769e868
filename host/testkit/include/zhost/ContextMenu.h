#pragma once
#include <string>
#include <vector>

#include "object/ZORHostExport.h"

class ZORBaseUnknown;
class ZORCmdAccess;

namespace zhost {
// Opens the contextual menu on `object` as the user does: the first entry of
// the chain its ZORIContextualSubMenu answers (borrowed: the object keeps it
// until the next opening), or null.
ZOR_HOST_EXPORT ZORCmdAccess* ContextMenu(ZORBaseUnknown* object);
// The names of the entries of one opening, in chain order.
ZOR_HOST_EXPORT std::vector<std::string> ContextMenuEntries(ZORBaseUnknown* object);
}  // namespace zhost
