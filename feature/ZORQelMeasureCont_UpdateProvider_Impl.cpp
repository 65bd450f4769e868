/*
 * Update passes the container and the object being updated on to the measure services and turns
 * their result into the host's 1 or 0. The other methods give fixed answers, so no state is kept
 * between calls.
 */
#include "ZORQelMeasureCont_UpdateProvider_Impl.h"

#include "ZORQelMeasFeatServices.h"
#include "product/ZORIContainer.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORQelMeasureCont_UpdateProvider_Impl, ZORBaseUnknown, ZORCodeExtension, "contmeasure")
ZOR_QEL_TIE(ZORIUpdateProvider, ZORQelMeasureCont_UpdateProvider_Impl)

int ZORQelMeasureCont_UpdateProvider_Impl::Update(ZORBaseUnknown* updated, ZORBaseUnknown_var) {
  // The extended object is the measure container.
  ZORIContainer_var container(GetImpl(0));
  // Only E_FAIL reads as failure; every other result code becomes 1.
  return ZORQelMeasFeatServices::UpdateMeasures(container, updated) == E_FAIL ? 0 : 1;
}

bool ZORQelMeasureCont_UpdateProvider_Impl::IsUpdateNeeded(ZORBaseUnknown*, ZORBaseUnknown_var) {
  return false;
}

void ZORQelMeasureCont_UpdateProvider_Impl::EndUpdate() {}

int ZORQelMeasureCont_UpdateProvider_Impl::GetNotUpToDateCount() { return 0; }
