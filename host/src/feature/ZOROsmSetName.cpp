/*
 * Stores a name as alias text on the model object behind a feature and logs it; a null or foreign
 * feature gives E_FAIL.
 */
#include "feature/ZOROsmSetName.h"

#include "product/ZORModelObjects.h"
#include "zhost/Log.h"

ZORResult ZOROsmSetName(ZORISpecObject* feature, const ZORUnicodeString& name) {
  auto* model = dynamic_cast<ZORModelObject*>(feature ? ZORIdentityOf(feature) : nullptr);
  if (!model) return E_FAIL;
  const std::string text = name.ConvertToChar();
  model->SetAliasText(text);
  zhost::detail::AppendLog("feature", "SetName", model, text);
  return S_OK;
}
