#pragma once
// Registration of the measure container's providers in a document's
// providers: each asks the container for one provider interface and
// registers its implementation object for that interface.
#include "ZORQelInertiaExport.h"
#include "product/ZORIContainer.h"

class ZORDocument;

// ZORINavigateProvider, ZORIParmProvider, ZORIUpdateProvider, ZORI3DVisuProvider.
// E_FAIL for a null document or an empty container; the providers' failure
// code when the document has none; the query's code when the container does
// not answer the interface; otherwise the registration's result.
ZOR_QEL_EXPORT long QEL_NavigateProvider(ZORDocument* document, ZORIContainer_var& container);
ZOR_QEL_EXPORT long QEL_ParmProvider(ZORDocument* document, ZORIContainer_var& container);
ZOR_QEL_EXPORT long QEL_UpdateProvider(ZORDocument* document, ZORIContainer_var& container);
ZOR_QEL_EXPORT long QEL_VisuProvider(ZORDocument* document, ZORIContainer_var& container);
