#pragma once
#include "object/ZORHostExport.h"

// Loads the host's measure catalog (the argument is kept as given). Logged
// ("measure", "ZORSiMuLoadCatalog", detail: the argument).
ZOR_HOST_EXPORT void ZORSiMuLoadCatalog(int mode);
