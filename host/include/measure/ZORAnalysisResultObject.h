#pragma once
// Results of other analysis commands ("SECTION_RESULT", "ITFCLASH_RESULT",
// "DISTANCE_RESULT", "INTERFERENCE", "ZEMTrack"): features of the document's
// root container that may receive features of their own.
#include <vector>

#include "feature/ZORSpecFeatureObject.h"
#include "measure/ZORISiDistanceResult.h"
#include "measure/ZORISiITFClashResult.h"
#include "measure/ZORISiSectionResult.h"

class ZOR_HOST_EXPORT ZORAnalysisResultObject
    : public ZORImplements<ZORSpecFeatureObject, ZORISiSectionResult, ZORISiITFClashResult,
                           ZORISiDistanceResult> {
 public:
  // A result of late type `type`; it answers the result interface of its
  // type only (section, clash or distance; none for the others).
  ZORAnalysisResultObject(const char* type, ZORDocument* document, int version = 1);
  // Logged ("measure", "ReceiveFeature", the result; detail "<feature id> <mode>");
  // the feature becomes a child of the result (one reference held). A feature
  // received twice is kept once. E_FAIL for null.
  ZORResult ReceiveFeature(ZORBaseUnknown* feature, int mode) override;
  // Host side: the features received, in order (identity objects).
  const std::vector<ZORBaseUnknown*>& ReceivedFeatures() const { return received_; }
  // Releases the received features (the document closes).
  void ReleaseReceived();

 protected:
  ~ZORAnalysisResultObject() override;
  void* BuiltInInterface(const char* ifaceName) override;

 private:
  std::vector<ZORBaseUnknown*> received_;
};

// A new result of the given late type with one reference for the caller
// (the kind chain declared: "ITFCLASH_RESULT" is a kind of "CLASH_RESULT").
ZOR_HOST_EXPORT ZORAnalysisResultObject* ZORNewAnalysisResult(const char* type,
                                                              ZORDocument* document,
                                                              int version = 1);
