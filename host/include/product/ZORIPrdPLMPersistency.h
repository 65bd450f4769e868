#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"

// Lifecycle persistency of a document (a document fixture switch,
// zhost::SetLifecycleReview).
class ZOR_HOST_EXPORT ZORIPrdPLMPersistency : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIPrdPLMPersistency)
 public:
  // First query of the interface: a fixture answer.
  virtual int GetReviewMode() = 0;
  // Second query: a fixture answer and a fixture result code.
  virtual ZORResult GetReviewState(int& state) = 0;
};
using ZORIPrdPLMPersistency_var = ZORVar<ZORIPrdPLMPersistency>;
