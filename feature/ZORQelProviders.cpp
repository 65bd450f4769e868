/*
 * Registers the container's providers through one template, instantiated once per provider
 * interface by the four exported functions. Each call queries the document first and the container
 * second, and releases both answers before returning.
 */
#include "ZORQelProviders.h"

#include "feature/ZORIProviders.h"
#include "feature/ZORIUpdateProvider.h"
#include "knowledge/ZORIParmProvider.h"
#include "navig/ZORINavigateProvider.h"
#include "product/ZORDocument.h"
#include "visu/ZORI3DVisuProvider.h"

namespace {

template <class I>
long RegisterContainerProvider(ZORDocument* document, ZORIContainer_var& container) {
  if (!document || !container) return E_FAIL;
  void* out = nullptr;
  ZORResult rc = document->QueryInterface(ZORIProviders::ClassName(), &out);
  // A query that succeeds but hands back null is turned into E_FAIL, so success is not reported
  // without an interface.
  if (ZOR_FAILED(rc) || !out) return ZOR_FAILED(rc) ? rc : E_FAIL;
  auto* providers = static_cast<ZORIProviders*>(out);
  void* answered = nullptr;
  rc = container->QueryInterface(I::ClassName(), &answered);
  if (ZOR_SUCCEEDED(rc) && answered) {
    auto* provider = static_cast<I*>(answered);
    // The implementation object is registered rather than the interface pointer, whose reference
    // from the query is given back right after.
    rc = providers->RegisterProvider(I::ClassName(), provider->GetImpl(0));
    provider->Release();
  } else if (ZOR_SUCCEEDED(rc)) {
    rc = E_FAIL;
  }
  // Reached whether or not the container answered, so the document's providers are released on
  // both outcomes.
  providers->Release();
  return rc;
}

}  // namespace

long QEL_NavigateProvider(ZORDocument* document, ZORIContainer_var& container) {
  return RegisterContainerProvider<ZORINavigateProvider>(document, container);
}

long QEL_ParmProvider(ZORDocument* document, ZORIContainer_var& container) {
  return RegisterContainerProvider<ZORIParmProvider>(document, container);
}

long QEL_UpdateProvider(ZORDocument* document, ZORIContainer_var& container) {
  return RegisterContainerProvider<ZORIUpdateProvider>(document, container);
}

long QEL_VisuProvider(ZORDocument* document, ZORIContainer_var& container) {
  return RegisterContainerProvider<ZORI3DVisuProvider>(document, container);
}
