#pragma once
#include "knowledge/ZORIParmPublisher.h"
#include "object/ZORBaseUnknown.h"
#include "object/ZORHostExport.h"
#include "object/ZORResult.h"

// The knowledge context of a part being edited (a value on the stack; it
// holds the publisher while it lives).
class ZOR_HOST_EXPORT ZOREditorContext {
 public:
  explicit ZOREditorContext(ZORIParmPublisher* part);
  // Adds `parameter` to the part's current external parameter set: the
  // parameter set "External Parameters" published by the part (made on first
  // use), which holds it. E_FAIL for a null parameter, an object that is no
  // parameter, or a context without part; a parameter already there: S_OK.
  ZORResult AddToCurrentExternalParamSet(ZORBaseUnknown* parameter);

 private:
  ZORIParmPublisher_var part_;
};
