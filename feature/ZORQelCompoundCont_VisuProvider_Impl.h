/*
 * Declares the provider that answers which children a root product has in the 3D view; it has no
 * fields, so nothing carries over between calls.
 */
#pragma once
#include "ZORQelRegistration.h"
#include "visu/ZORI3DVisuProvider.h"

// Stand-alone provider (late type "ZORNull") serving ZORI3DVisuProvider.
class ZOR_QEL_EXPORT ZORQelCompoundCont_VisuProvider_Impl : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORQelCompoundCont_VisuProvider_Impl)
 public:
  ZORQelCompoundCont_VisuProvider_Impl() = default;
  ZORResult GetChildren(ZORBaseUnknown* object, ZORListPtrZORBaseUnknown** children);

 protected:
  ~ZORQelCompoundCont_VisuProvider_Impl() override = default;

};
