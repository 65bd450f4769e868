#pragma once
// SEAM of the computation driver: services of other parts of the module that
// are still being written, declared with the signatures they are written to.
// Each block goes when its real header lands; ZORMeasureComputeInertiaSeams.cpp
// holds weak stand-ins so the driver links and runs until then.
#include "ZORQelInertiaExport.h"
#include "product/ZORIProduct.h"

class ZORRepPath;

// --- representation paths (foundation) --------------------------------------
ZOR_QEL_EXPORT int MEAS_GenerateRepPathFromProductWithOutRoot(ZORIProduct_var& product,
                                                              ZORRepPath& repPath);
ZOR_QEL_EXPORT int MEAS_CleanRepPathFromRep(ZORRepPath* repPath);

// --- load mode of the container of a linkable object (host) ------------------
// The value of the container's ZORIMfLoadMode, 0 when there is none.
int ZORMeasureContainerLoadMode(ZORBaseUnknown* object);
