#include "ZORPlxDensity.h"

#include <cmath>

#include "partdesign/ZORIDensityTie.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORPlxDensity, ZORBaseUnknown, ZORDataExtension, "plx")
ZOR_QEL_TIE(ZORIDensity, ZORPlxDensity)

double ZORPlxDensity::ReadDensity() {
  if (density_ == 0.0) {
    ZORIPLXDocument_var document(ZORIdentityOf(this));
    if (document) {
      double read = 0.0;
      if (ReadDensityFromPlxContainer(document, &read) >= 0) density_ = read;
    }
  }
  return density_;
}

ZORResult ReadDensityFromPlxContainer(ZORIPLXDocument* document, double* density) {
  if (!document || !density) return E_FAIL;
  ZORPLXContainer* container = document->GetContainer("Q7_QEL", 1);
  if (!container) return E_FAIL;
  ZORResult result = E_FAIL;
  ZORPLXContainer* child = container->GetChildContainer("Q7_QEL_Inertia");
  ZORStreamer* streamer = child ? child->GetStreamer() : nullptr;
  // A whole encoded double is needed (a short stream is refused), and a value
  // that is not finite or is negative counts as not stored.
  if (streamer && streamer->GetSize() >= 8 && child->GetState() == 0) {
    double value = 0.0;
    // The one stored double, whatever was read before.
    streamer->Rewind();
    if (ZOR_SUCCEEDED(streamer->ReadDouble(value)) && std::isfinite(value) && value >= 0.0) {
      *density = value;
      result = S_OK;
    }
  }
  container->Release();
  return result;
}
