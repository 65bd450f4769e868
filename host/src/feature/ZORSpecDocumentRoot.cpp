// The document root handed to a model object: logged only.
#include "product/ZORModelObjects.h"
#include "zhost/Log.h"
#include "zhost/Objects.h"

ZORResult ZORSpecModelObject::SetDocumentRoot(ZORISpecObject* root) {
  if (!root) return E_FAIL;
  zhost::detail::AppendLog("feature", "SetDocumentRoot", this, zhost::SessionId(ZORIdentityOf(root)));
  return S_OK;
}
