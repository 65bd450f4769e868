#pragma once
#include "ZORQelRegistration.h"
#include "object/ZORBaseUnknown.h"
#include "knowledge/ZORIParmProvider.h"

// Extension of "contmeasure" serving ZORIParmProvider.
// Registered at load; its operations come with the behaviour of the class.
class ZORQelMeasure_ParmProvider_Impl : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORQelMeasure_ParmProvider_Impl)
 public:
  ZORQelMeasure_ParmProvider_Impl() = default;

 protected:
  ~ZORQelMeasure_ParmProvider_Impl() override = default;
};
