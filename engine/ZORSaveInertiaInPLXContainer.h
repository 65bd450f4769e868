#pragma once
#include "ZORQelRegistration.h"
#include "plx/ZORIPLXContainer.h"

// Saves the density of the object a graphical-representation file is written
// from into the child container "Q7_QEL_Inertia" of the file's "Q7_QEL".
class ZORSaveInertiaInPLXContainer : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORSaveInertiaInPLXContainer)
 public:
  ZORSaveInertiaInPLXContainer() = default;
  // S_OK, with nothing written, for a null container or object; E_FAIL with
  // nothing written when the child, its streamer or the object's density
  // cannot be had or read.
  ZORResult SaveDensity(ZORPLXContainer* container, ZORBaseUnknown* object);
  // Not implemented: E_NOTIMPL, the flag (when given) cleared.
  ZORResult LoadDensity(ZORPLXContainer* container, ZORBaseUnknown* object, unsigned char* loaded);
};
