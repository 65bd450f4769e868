#pragma once
#include "ZORQelRegistration.h"
#include "knowledge/ZORIParmPublisher.h"
#include "knowledge/ZORMoxBasicAdapter.h"

// Extension of "MEASURE_INERTIA" serving ZORIParmPublisher.
// Registered at load; its operations come with the behaviour of the class.
class ZORMeasureInertia_Publisher_Impl : public ZORMoxBasicAdapter {
  ZOR_QEL_DECLARE_CLASS(ZORMeasureInertia_Publisher_Impl)
 public:
  ZORMeasureInertia_Publisher_Impl() = default;

 protected:
  ~ZORMeasureInertia_Publisher_Impl() override = default;
};
