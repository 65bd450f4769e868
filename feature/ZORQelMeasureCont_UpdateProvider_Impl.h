#pragma once
#include "ZORQelRegistration.h"
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"
#include "feature/ZORIUpdateProvider.h"

// Extension of "contmeasure" serving ZORIUpdateProvider: when the host
// updates the document, the measures of the container are updated.
class ZORQelMeasureCont_UpdateProvider_Impl : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORQelMeasureCont_UpdateProvider_Impl)
 public:
  ZORQelMeasureCont_UpdateProvider_Impl() = default;

  // Updates the container's measures while `updated` is being updated.
  // Answers 1, or 0 when the measures could not be updated.
  int Update(ZORBaseUnknown* updated, ZORBaseUnknown_var context);
  // The measures are updated by Update alone: false, nothing, 0.
  bool IsUpdateNeeded(ZORBaseUnknown* updated, ZORBaseUnknown_var context);
  void EndUpdate();
  int GetNotUpToDateCount();

 protected:
  ~ZORQelMeasureCont_UpdateProvider_Impl() override = default;
};
