#pragma once
#include "ZORQelRegistration.h"
#include "object/ZORBaseUnknown.h"
#include "knowledge/ZORIParmPublisher.h"

// Extension of "MEASURE_INERTIA" serving ZORIParmPublisher.
// Registered at load; its operations come with the behaviour of the class.
class ZORMeasureInertia_Publisher_Impl : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORMeasureInertia_Publisher_Impl)
 public:
  ZORMeasureInertia_Publisher_Impl() = default;

 protected:
  ~ZORMeasureInertia_Publisher_Impl() override = default;
};
