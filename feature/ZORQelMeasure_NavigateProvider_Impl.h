#pragma once
#include "ZORQelRegistration.h"
#include "object/ZORBaseUnknown.h"
#include "navig/ZORINavigateProvider.h"

// Extension of "contmeasure" serving ZORINavigateProvider: the measure
// container as a further tree child of the objects of part and analysis
// documents.
class ZORQelMeasure_NavigateProvider_Impl : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORQelMeasure_NavigateProvider_Impl)
 public:
  ZORQelMeasure_NavigateProvider_Impl() = default;
  // Appends the container (its implementation, one reference) to *children,
  // creating the list when *children is null, once the container holds a
  // feature. S_OK when appended; E_FAIL for a null object, a product, an
  // "AnalysisManager" object of a part document, a "MechanicalPart" object of
  // an analysis document, a document of another kind, a container without
  // document or features.
  ZORResult GetChildren(ZORBaseUnknown* object, ZORListPtrZORBaseUnknown** children);

 protected:
  ~ZORQelMeasure_NavigateProvider_Impl() override = default;
};
