/*
 * Stores an object's density as one double in a child container, where ReadDensityFromPlxContainer
 * finds it: that reader needs state 0 on the child and at least 8 bytes in its stream. The density
 * is fetched and converted before the stream is reset, so a density that cannot be read leaves an
 * earlier stored value alone.
 */
#include "ZORSaveInertiaInPLXContainer.h"

#include "legacy/ZORLegacyElements.h"
#include "partdesign/ZORIDensity.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORSaveInertiaInPLXContainer, ZORBaseUnknown, ZORContainerExtension,
                        "Q7_QEL")
ZOR_QEL_TIE(ZORIPLXContainer, ZORSaveInertiaInPLXContainer)

ZORResult ZORSaveInertiaInPLXContainer::SaveDensity(ZORPLXContainer* container,
                                                    ZORBaseUnknown* object) {
  if (!container || !object) return S_OK;
  container->SetState(0);
  container->CreateChildContainer("Q7_QEL_Inertia");
  ZORPLXContainer* child = container->GetChildContainer("Q7_QEL_Inertia");
  if (!child) return E_FAIL;
  child->SetState(0);
  ZORStreamer* streamer = child->GetStreamer();
  if (!streamer) return E_FAIL;
  ZORIDensity_var density(object);
  if (!density) return E_FAIL;
  double d = 0.0;
  // A density that cannot be read is not saved.
  if (ZOR_FAILED(density->GetDensity(d))) return E_FAIL;
  ZORBaseUnknown* impl = static_cast<ZORIDensity*>(density)->GetImpl();
  if (impl && impl->IsAKindOf("ZOR_1000_1")) {
    // With a unit factor of exactly 1.0, a density of 2.7 is stored as 2700.0; without unit
    // information the value is stored as it was read.
    ZORIUnitInfo_var unit(object);
    if (unit) d = unit->GetUnitFactor() == 1.0 ? d * 1000.0 : d / 3.61273e-05;
  }
  // The stream holds exactly one double: a second save replaces the first.
  streamer->Reset();
  if (!ZOR_SUCCEEDED(streamer->WriteDouble(d))) return E_FAIL;
  return S_OK;
}

ZORResult ZORSaveInertiaInPLXContainer::LoadDensity(ZORPLXContainer*, ZORBaseUnknown*,
                                                    unsigned char* loaded) {
  if (loaded) *loaded = 0;
  return E_NOTIMPL;
}
