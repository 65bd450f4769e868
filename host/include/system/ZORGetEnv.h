#pragma once
#include "object/ZORHostExport.h"

// Value of the environment variable `name` of the process, or null when it is
// not set. A variable counts as set when it exists, whatever its value (""
// included). Null name: null. Reads made while no session is open (the
// module's load-time flags) are recorded (zhost::LoadTimeEnvReads).
ZOR_HOST_EXPORT const char* ZORGetEnv(const char* name);
