#pragma once
#include "ZORQelRegistration.h"
#include "object/ZORBaseUnknown.h"
#include "knowledge/ZORIParmProvider.h"

// Extension of "contmeasure" serving ZORIParmProvider: the document's
// measures as further knowledge children of the objects the knowledge engine
// lists parameters for (below the root product only, in a product document).
class ZORQelMeasure_ParmProvider_Impl : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORQelMeasure_ParmProvider_Impl)
 public:
  ZORQelMeasure_ParmProvider_Impl() = default;
  // Appends to `list` the children of the object's document's measure
  // container that its publisher gives for `ifaceName`. S_OK when at least
  // one was appended; E_FAIL for a null list or object, an object without
  // document, an object of a product document that is not its root product,
  // or a document without measure container or publisher.
  ZORResult GetChildren(const char* ifaceName, ZORListValZORBaseUnknown_var* list,
                        ZORBaseUnknown* object);

 protected:
  ~ZORQelMeasure_ParmProvider_Impl() override = default;
};
