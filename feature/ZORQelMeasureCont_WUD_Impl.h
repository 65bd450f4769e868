#pragma once
#include "ZORQelRegistration.h"
#include "object/ZORBaseUnknown.h"
#include "feature/ZORIWUDCopyData.h"

class ZORPathElement;

// Extension of "MEASURE" (also "MEASURE_INERTIA") serving ZORIWUDCopyData.
// When the products at the top of a measure's stored selections have gained
// father products (the measure was copied into another product, or its
// product was inserted under a new root), the stored paths are completed up
// to the root product and the measure reads not up to date, so that its next
// update measures along the completed paths.
class ZORQelMeasureCont_WUD_Impl : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORQelMeasureCont_WUD_Impl)
 public:
  ZORQelMeasureCont_WUD_Impl() = default;

  // The copy steps have nothing to copy: E_FAIL, S_OK, S_OK.
  ZORResult CopyData(ZORBaseUnknown* source, ZORBaseUnknown* target);
  ZORResult PasteData(ZORBaseUnknown* source, ZORBaseUnknown* target);
  ZORResult EndCopy(ZORBaseUnknown* source, ZORBaseUnknown* target);
  // Completes the stored selections of the extended measure (the arguments
  // are not read). S_OK when at least one father product was added to a path;
  // E_FAIL for a broken measure, a measure with nothing to complete, or an
  // object that is no measure.
  ZORResult ReRootSelections(ZORBaseUnknown* source, ZORBaseUnknown* target);

  // Adds above the top of `path` every father product of its top product, up
  // to the root; S_OK when one was added, E_FAIL when the path is unchanged
  // (null or empty path, a top that is no product, or a root product).
  static ZORResult CompletePath(ZORPathElement* path);

 protected:
  ~ZORQelMeasureCont_WUD_Impl() override = default;
};
