#pragma once
#include "ZORQelRegistration.h"
#include "object/ZORBaseUnknown.h"
#include "feature/ZORIAlias.h"
#include "navig/ZORINavigateObject.h"
#include "navig/ZORINavigateObjectPPR.h"

// Extension of "contmeasure" serving ZORIAlias, ZORINavigateObject and
// ZORINavigateObjectPPR: the container's node in the model tree, named after
// its type, with the measures it holds as children.
class ZORQelMeasureCont_NavigateObject_Impl : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORQelMeasureCont_NavigateObject_Impl)
 public:
  ZORQelMeasureCont_NavigateObject_Impl() = default;

  // The measures of a measure container: its members that are features whose
  // implementation type is exactly "MEASURE_INERTIA" or "MEASURE", in member
  // order. A new list owned by the caller, or null when there are none (also
  // for a null object or one that is no container).
  static ZORListValZORBaseUnknown_var* MeasuresOf(ZORBaseUnknown* container);

  // The name shown: the catalog text of the container type, or the type name
  // of an object of another type.
  ZORUnicodeString GetAlias();
  // The name of the container is not the user's to change: nothing happens.
  void SetAlias(const ZORUnicodeString& alias);
  // A new list holding the alias.
  ZORListOfZORUnicodeString* GetIdentifiers();
  // The container's measures (MeasuresOf the extended container).
  ZORListValZORBaseUnknown_var* GetChildren();

 protected:
  ~ZORQelMeasureCont_NavigateObject_Impl() override = default;
};
