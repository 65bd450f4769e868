/*
 * Answers questions about a product's place in the tree and its work mode; objects that are no
 * products give 0 or E_FAIL.
 */
#include "product/ZORPrdServices.h"

#include "product/ZORModelObjects.h"
#include "zhost/Inject.h"

namespace {
ZORProductObject* AsProduct(ZORBaseUnknown* object) {
  return dynamic_cast<ZORProductObject*>(ZORIdentityOf(object));
}
}  // namespace

int ZORPrdIsItARootProduct(ZORBaseUnknown* product) {
  ZORProductObject* p = AsProduct(product);
  return p && !p->FatherProduct() ? 1 : 0;
}

int ZORPrdIsAProductFromZORPart(ZORBaseUnknown* product) {
  ZORProductObject* p = AsProduct(product);
  // The part must name this very product as its root, so an instance placed under a father gives
  // 0.
  return p && !p->FatherProduct() && p->ShapePart() && p->ShapePart()->RootProduct() == p ? 1 : 0;
}

ZORResult ZORPrdWorkModeServices::CurrentWorkMode(ZORString& mode, ZORBaseUnknown* product) {
  mode = ZORString();
  ZORProductObject* p = AsProduct(product);
  zhost::Fault f = zhost::detail::Injected("product.workMode", p);
  if (f.kind == zhost::Fault::Kind::Fail || f.kind == zhost::Fault::Kind::Null || !p) return E_FAIL;
  // A Code fault still delivers the mode.
  mode = ZORString(p->workMode.c_str());
  return f.kind == zhost::Fault::Kind::Code ? f.code : S_OK;
}
