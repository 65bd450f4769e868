/*
 * Offers the compound container as a visualisation child of an object, through a provider that
 * holds no state of its own between calls.
 */
#pragma once
#include "ZORQelRegistration.h"
#include "visu/ZORI3DVisuProvider.h"

// Stand-alone provider (late type "ZORNull") serving ZORI3DVisuProvider.
class ZOR_QEL_EXPORT ZORQelVisuProvider : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORQelVisuProvider)
 public:
  ZORQelVisuProvider() = default;
  ZORResult GetChildren(ZORBaseUnknown* object, ZORListPtrZORBaseUnknown** children);

 protected:
  ~ZORQelVisuProvider() override = default;

};
