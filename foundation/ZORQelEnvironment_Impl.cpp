/*
 * Keeps one path and one viewpoint attached to the visualisation manager on behalf of a document.
 * Building begins with a release, so repeated builds do not pile up attachments. Releasing also
 * tidies up after a build that failed halfway, and does nothing harmful when nothing is held.
 */
#include "ZORQelEnvironment_Impl.h"

#include "path/ZORPathElement.h"
#include "product/ZORIDocRoots.h"
#include "product/ZORIProduct.h"
#include "visu/ZOR3DViewpoint.h"
#include "visu/ZORI3DGeoVisu.h"
#include "visu/ZORIQelEnvironment.h"
#include "visu/ZORVisManager.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORQelEnvironment_Impl, ZORBaseUnknown, ZORDataExtension, "ZORDocument")
ZOR_QEL_TIE(ZORIQelEnvironment, ZORQelEnvironment_Impl)

ZORQelEnvironment_Impl::~ZORQelEnvironment_Impl() {
  rootPath_ = nullptr;
  viewpoint_ = nullptr;
  attached_ = 0;
}

long ZORQelEnvironment_Impl::BuildVisuEnvironment() {
  ReleaseVisuEnvironment();

  ZORBaseUnknown* document = GetImpl(0);
  ZORIDocRoots_var roots(document);
  if (!roots) return E_FAIL;
  ZORListValZORBaseUnknown_var* rootList = roots->GetRootProducts();
  if (!rootList) return E_FAIL;
  ZORIProduct_var product;
  // Takes the first root that offers ZORIProduct, not simply entry 1: if entry 1 is no product and
  // entry 2 is, entry 2 is used.
  for (int i = 1; i <= rootList->Size() && !product; ++i)
    product = ZORIProduct_var((*rootList)[i]);
  delete rootList;
  if (!product) return E_FAIL;
  if (!ZORI3DGeoVisu_var(product)) return E_FAIL;

  ZORVisManager* manager = ZORVisManager::GetVisManager();
  if (!manager) return E_FAIL;

  rootPath_ = new ZORPathElement();
  if (!rootPath_) return E_FAIL;
  rootPath_->AddFatherElement(product->GetImpl(0));
  viewpoint_ = new ZOR3DViewpoint();

  ZORVisInterfaceList geoVisu;
  geoVisu.push_back(ZORI3DGeoVisu::ClassName());
  if (!ZOR_SUCCEEDED(manager->AttachTo(rootPath_, viewpoint_, geoVisu, nullptr, 0, 0, 0, 0, 0)))
    return E_FAIL;
  attached_ = 1;
  return S_OK;
}

long ZORQelEnvironment_Impl::ReleaseVisuEnvironment() {
  ZORVisManager* manager = ZORVisManager::GetVisManager();
  // Detaching needs both objects, so it comes before they are released, and only after an AttachTo
  // that succeeded.
  if (attached_ == 1 && manager && rootPath_ && viewpoint_)
    manager->DetachFrom(rootPath_, viewpoint_, 1);
  if (rootPath_) rootPath_->Release();
  rootPath_ = nullptr;
  if (viewpoint_) viewpoint_->Release();
  viewpoint_ = nullptr;
  attached_ = 0;
  return S_OK;
}
