#pragma once
#include "ZORQelRegistration.h"
#include "object/ZORBaseUnknown.h"
#include "feature/ZORIStructureAnalyse.h"

// Extension of "MEASURE" (also "MEASURE_INERTIA") serving ZORIStructureAnalyse.
// Parents: the features the measure measures. Children: the knowledge
// objects tied to the measure's published parameters and, for a generic
// measure, its external parameters.
class ZORQelMeasure_StructureAnalyse_Impl : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORQelMeasure_StructureAnalyse_Impl)
 public:
  ZORQelMeasure_StructureAnalyse_Impl() = default;
  void ListParents(const char* ifaceName, ZORListValZORBaseUnknown_var& list);
  void ListAllParents(const char* ifaceName, ZORListValZORBaseUnknown_var& list);
  void ListChildren(const char* ifaceName, ZORListValZORBaseUnknown_var& list);
  void ListAllChildren(const char* ifaceName, ZORListValZORBaseUnknown_var& list);

 protected:
  ~ZORQelMeasure_StructureAnalyse_Impl() override = default;
};
