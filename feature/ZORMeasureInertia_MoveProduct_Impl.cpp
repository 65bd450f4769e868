#include "ZORMeasureInertia_MoveProduct_Impl.h"

#include <memory>

#include "ZORQelMeasFeatServices.h"
#include "ZORQelPathUtilsIn.h"
#include "feature/ZORISpecObject.h"
#include "measure/ZORISiMeasureInertia.h"
#include "product/ZORIProduct.h"
#include "system/ZORSettingRepository.h"
#include "visu/ZORIRedrawEvent.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORMeasureInertia_MoveProduct_Impl, ZORBaseUnknown, ZORCodeExtension, "MEASURE_INERTIA")
ZOR_QEL_TIE(ZORIVYXUpdateObj, ZORMeasureInertia_MoveProduct_Impl)

namespace {

// Appends the object unless it is already listed (by identity).
void AddOnce(ZORListValZORBaseUnknown_var& products, ZORBaseUnknown* object) {
  if (!object) return;
  ZORBaseUnknown* identity = ZORIdentityOf(object);
  for (int i = 1; i <= products.Size(); ++i)
    if (ZORIdentityOf(products[i]) == identity) return;
  products.Append(ZORBaseUnknown_var(object));
}

// The first product from the path's leaf upward, or null.
ZORBaseUnknown* FirstProduct(ZORPathElement* path) {
  if (!path) return nullptr;
  path->InitToLeafElement();
  while (ZORBaseUnknown* e = path->NextFatherElement()) {
    ZORIProduct_var product(e);
    if (!!product) return e;
  }
  return nullptr;
}

// Appends the products below `product` at every depth (a move of any of them
// moves what the measure holds); answers how many child products it has.
int AddProductsBelow(ZORListValZORBaseUnknown_var& products, ZORIProduct* product, int depth) {
  // Product trees are shallow; the bound only guards against a cycle.
  constexpr int kMaxDepth = 64;
  if (!product || depth > kMaxDepth) return 0;
  int childProducts = 0;
  std::unique_ptr<ZORListValZORBaseUnknown_var> children(product->GetChildren("ZORIProduct"));
  if (children)
    for (int k = 1; k <= children->Size(); ++k) {
      ZORIProduct_var child((*children)[k]);
      if (!child) continue;
      AddOnce(products, child->GetImpl(0));
      ++childProducts;
      AddProductsBelow(products, child, depth + 1);
    }
  return childProducts;
}

}  // namespace

int ZORMeasureInertia_MoveProduct_Impl::GetWatchedProducts(ZORListValZORBaseUnknown_var& products) {
  products.RemoveAll();
  ZORISiMeasureInertia_var measure(GetImpl(0));
  ZORResult rc = E_FAIL;
  if (!measure) return rc;

  // The products of every selection path: the products below the nearest
  // product above the leaf, at every depth, or that product itself.
  ZORListPtrZORPathElement paths;
  if (ZOR_SUCCEEDED(ZORQelMeasFeatServices::GetSelectionList(measure, paths))) {
    for (int i = 1; i <= paths.Size(); ++i) {
      ZORBaseUnknown* element = FirstProduct(paths[i]);
      if (!element) continue;
      ZORIProduct_var product(element);
      // A child already listed by an earlier path still counts as watched:
      // the product itself is listed only when it has no child product.
      if (AddProductsBelow(products, product, 0) == 0) AddOnce(products, element);
      rc = S_OK;
    }
  }
  ZORQelPathUtilsIn::DeleteptrListPathElem(paths);

  ZORPathElement_var axisPath(new ZORPathElement());
  axisPath->Release();
  if (ZOR_SUCCEEDED(measure->GetASystemPathElem(axisPath))) {
    if (ZORBaseUnknown* element = FirstProduct(axisPath)) {
      AddOnce(products, element);
      rc = S_OK;
    }
  }
  return products.Size() > 0 ? rc : E_FAIL;
}

int ZORMeasureInertia_MoveProduct_Impl::ProductMoved() {
  ZORISiMeasureInertia_var measure(GetImpl(0));
  ZORISpecObject_var feature(GetImpl(0));
  ZORResult rc = E_FAIL;
  if (!!feature) feature->SetUpToDate(0);
  if (!!measure) {
    ZORRawCollInt stamps;
    stamps.Append(-1);
    ZORQelMeasFeatServices::SetUpdateStampList(measure, stamps);
    int axisStamp = -1;
    ZORQelMeasFeatServices::SetUpdateStampAxisSystem(measure, axisStamp);
  }
  ZORIRedrawEvent_var redraw(GetImpl(0));
  if (!!redraw) {
    redraw->Redraw();
    rc = S_OK;
  }
  if (ZORSettingRepository* settings = ZORSettingRepository::GetRepository("MeasureSettings")) {
    const char* key = ZORQelPathUtilsIn::AutomaticUpdateOptionAvailable() ? "CheckUpdateInertiaProd"
                                                                          : "CheckUpdateProd";
    int value = 0;
    if (settings->ReadSetting(key, &value, 1) < 1) value = 0;
    if (value != 0 && !!feature) {
      feature->Update(nullptr);
      rc = S_OK;
    }
  }
  return rc;
}
