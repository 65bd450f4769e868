#pragma once
#include "object/ZORHostExport.h"

// Tests a path: mode 0, that it exists; mode 2, that it can be written (an
// existing writable file, or a directory the process can create files in).
// Answers 0 when the test holds, else -1 (also for a null path or another mode).
ZOR_HOST_EXPORT int ZORFileAccess(const char* path, int mode);
