#pragma once
#include "ZORQelRegistration.h"
#include "object/ZORBaseUnknown.h"
#include "visu/ZORI3DVisuProvider.h"

// Extension of "contmeasure" serving ZORI3DVisuProvider: the measures of the
// container are shown in the 3-D scene of part and analysis documents.
class ZORQelMeasureCont_VisuProvider_Impl : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORQelMeasureCont_VisuProvider_Impl)
 public:
  ZORQelMeasureCont_VisuProvider_Impl() = default;
  // Appends the implementation of every measure of the container, each with
  // one added reference, to *children (a new list when *children is null).
  // E_FAIL with nothing added for a null object, a product, a document that
  // is neither a part nor an analysis document, a part document asked about
  // its analysis manager, an analysis document asked about a part, a null
  // `children`, and a container without measures.
  ZORResult GetChildren(ZORBaseUnknown* object, ZORListPtrZORBaseUnknown** children);

 protected:
  ~ZORQelMeasureCont_VisuProvider_Impl() override = default;
};
