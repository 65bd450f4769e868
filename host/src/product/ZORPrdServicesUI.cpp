/*
 * Finds the instances of a product's reference across the open documents. Each document's tree is
 * walked depth first from its root product, and matches are appended to the caller's list, which
 * is not cleared first. The root products themselves are not tested.
 */
#include "product/ZORPrdServicesUI.h"

#include "ZORModelState.h"
#include "product/ZORDocument.h"
#include "product/ZORModelObjects.h"
#include "zhost/Log.h"

namespace {

void Collect(ZORProductObject* product, ZORProductObject* reference,
             ZORListValZORBaseUnknown_var& out) {
  // GetChildren gives null for no children, and otherwise a list that must be deleted here.
  ZORListValZORBaseUnknown_var* children = product->GetChildren("ZORIProduct");
  if (!children) return;
  for (int i = 1; i <= children->Size(); ++i) {
    auto* child = dynamic_cast<ZORProductObject*>(ZORIdentityOf((*children)[i]));
    if (!child) continue;
    if (child->Reference() == reference && !child->unloaded && !child->referenceAbsent)
      out.Append(ZORBaseUnknown_var(static_cast<ZORIProduct*>(child)));
    // The descent continues below unloaded children and below matches too.
    Collect(child, reference, out);
  }
  delete children;
}

} // namespace

ZORResult ZORPrdServicesUI::GetAllVisualizableInstances(ZORBaseUnknown* product,
                                                        ZORListValZORBaseUnknown_var& instances) {
  auto* p = dynamic_cast<ZORProductObject*>(ZORIdentityOf(product));
  if (!p) return E_FAIL;
  ZORProductObject* reference = p->Reference();
  for (ZORDocument* document : ZORModel().documents)
    if (ZORProductObject* root = document->RootProduct()) Collect(root, reference, instances);
  zhost::detail::AppendLog("product", "GetAllVisualizableInstances", product,
                           "count=" + std::to_string(instances.Size()));
  return S_OK;
}
