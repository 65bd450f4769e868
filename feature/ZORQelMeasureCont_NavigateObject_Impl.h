#pragma once
#include "ZORQelRegistration.h"
#include "object/ZORBaseUnknown.h"
#include "feature/ZORIAlias.h"
#include "navig/ZORINavigateObject.h"
#include "navig/ZORINavigateObjectPPR.h"

// Extension of "contmeasure" serving ZORIAlias, ZORINavigateObject, ZORINavigateObjectPPR.
// Registered at load; its operations come with the behaviour of the class.
class ZORQelMeasureCont_NavigateObject_Impl : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORQelMeasureCont_NavigateObject_Impl)
 public:
  ZORQelMeasureCont_NavigateObject_Impl() = default;
  // The measure's name as the host gives it, until the naming of measures comes.
  ZORUnicodeString GetAlias();
  // The container's members (its measures) in order; a new list owned by
  // the caller, or null when the container gives none.
  ZORListValZORBaseUnknown_var* GetChildren();

 protected:
  ~ZORQelMeasureCont_NavigateObject_Impl() override = default;
};
