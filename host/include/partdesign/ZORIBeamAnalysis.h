#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"

// The section-property record of the beam analysis: 20 doubles whose
// meaning is the analysis's own.
struct ZORBeamSectionRecord {
  double values[20] = {};
};

// Beam analysis of a surface feature.
class ZOR_HOST_EXPORT ZORIBeamAnalysis : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIBeamAnalysis)
public:
  // Slot 1 of ZORIBeamAnalysis. Fills the record; the analysis's result code.
  virtual ZORResult ComputeSectionProperties(ZORBeamSectionRecord& record) = 0;
};
using ZORIBeamAnalysis_var = ZORVar<ZORIBeamAnalysis>;
