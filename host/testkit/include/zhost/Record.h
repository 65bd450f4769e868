#pragma once
// Test API of the session's record object.
#include "object/ZORHostExport.h"

class ZORRecord;

namespace zhost {
// Installs a new main record object (replacing one installed before),
// borrowed: the session holds it until RemoveRecord or the session's end.
ZOR_HOST_EXPORT ZORRecord* InstallRecord(bool replay, bool capture);
ZOR_HOST_EXPORT void RemoveRecord();
}  // namespace zhost
