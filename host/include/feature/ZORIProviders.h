#pragma once
#include <string>
#include <vector>

#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"

// The providers registered on a document (navigation, visualisation,
// parameters, updates), built into every document.
class ZOR_HOST_EXPORT ZORIProviders : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIProviders)
 public:
  // Slot 1 of ZORIProviders: registers `provider` for the interface named
  // `ifaceName`; the document keeps one reference. A second registration of
  // the same (interface, provider identity) is ignored and answers S_OK.
  // Null arguments: E_FAIL. Logged ("feature", "RegisterProvider").
  virtual ZORResult RegisterProvider(const char* ifaceName, ZORBaseUnknown* provider) = 0;
  // The providers registered for the interface, in registration order
  // (borrowed identity objects).
  virtual std::vector<ZORBaseUnknown*> ListProviders(const char* ifaceName) = 0;
};
using ZORIProviders_var = ZORVar<ZORIProviders>;
