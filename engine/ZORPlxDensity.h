#pragma once
#include "ZORQelInertiaExport.h"
#include "ZORQelRegistration.h"
#include "plx/ZORIPLXDocument.h"

// The density stored in a graphical-representation ("plx") document, read
// once from its container "Q7_QEL" / "Q7_QEL_Inertia" and kept.
class ZORPlxDensity : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORPlxDensity)
 public:
  ZORPlxDensity() = default;
  // The cached density; while it is 0.0 the document is read again.
  double ReadDensity();

 private:
  double density_ = 0.0;
};

// 0 when a whole, finite density was read from the document's container
// "Q7_QEL" / "Q7_QEL_Inertia" (state 0); else E_FAIL with `density` untouched.
ZORResult ReadDensityFromPlxContainer(ZORIPLXDocument* document, double* density);
