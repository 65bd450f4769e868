#pragma once
// Knowledge parameters kept in link attributes of features.
#include "feature/ZORISpecAttrAccess.h"
#include "feature/ZORSpecAttrKey.h"
#include "knowledge/ZORIMoxParm.h"
#include "object/ZORHostExport.h"

// Appends `parm` to the link list `key` of `access` (the feature holds it by
// identity, one reference). E_FAIL for a null argument.
ZOR_HOST_EXPORT ZORResult ZORMox_SetSpecObject(ZORISpecAttrAccess* access, ZORSpecAttrKey* key,
                                               ZORIMoxParm* parm);
// The parameter at position `index` (from 1) of the link list, or null with
// E_FAIL (null argument, position out of range, an object that is no
// parameter).
ZOR_HOST_EXPORT ZORResult ZORMox_GetSpecObject(ZORISpecAttrAccess* access, ZORSpecAttrKey* key,
                                               int index, ZORIMoxParm_var& parm);
