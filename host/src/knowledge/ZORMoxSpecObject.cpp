/*
 * Stores parameters as links in a feature's attributes and reads them back by index.
 */
#include "knowledge/ZORMoxSpecObject.h"

ZORResult ZORMox_SetSpecObject(ZORISpecAttrAccess* access, ZORSpecAttrKey* key, ZORIMoxParm* parm) {
  if (!access || !key || !parm) return E_FAIL;
  return access->AppendLink(key, parm);
}

ZORResult ZORMox_GetSpecObject(ZORISpecAttrAccess* access, ZORSpecAttrKey* key, int index,
                               ZORIMoxParm_var& parm) {
  parm = nullptr;
  if (!access || !key) return E_FAIL;
  ZORBaseUnknown* object = nullptr;
  if (access->GetLink(key, object, index) != S_OK || !object) return E_FAIL;
  // The handle takes its own reference before the link's is released, and is null if the linked
  // object is no parameter.
  parm = ZORIMoxParm_var(object);
  object->Release();
  return !parm ? E_FAIL : S_OK;
}
