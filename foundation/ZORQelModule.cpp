// Anchor of the module library: the subsystem sources are linked around it.
#include "ZORQelInertiaExport.h"

extern "C" ZOR_QEL_EXPORT const char* ZORQelInertiaModuleName() { return "ZORQelInertia"; }
