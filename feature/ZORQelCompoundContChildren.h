#pragma once
// The common steps of the providers that show a product document's compound
// container under its root product.
#include "object/ZORBaseUnknown.h"
#include "visu/ZORI3DVisuProvider.h"

// Adds the compound container of the root product's document to *children
// (creating the list when *children is null; the caller owns it). S_OK when
// it was added, E_FAIL for a null object, an object that is not a root
// product, a document without compound container, or a container already in
// the list. `compound` receives the compound container (borrowed) on success.
ZORResult QEL_AddCompoundContainerChild(ZORBaseUnknown* object, ZORListPtrZORBaseUnknown** children,
                                        ZORBaseUnknown** compound);
