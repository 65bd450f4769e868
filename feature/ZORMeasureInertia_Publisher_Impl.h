#pragma once
#include "ZORQelRegistration.h"
#include "knowledge/ZORIParmPublisher.h"
#include "knowledge/ZORMoxBasicAdapter.h"

// Extension of "MEASURE_INERTIA" serving ZORIParmPublisher: the measure
// publishes its parameters; a visit goes over its direct parameters only.
class ZORMeasureInertia_Publisher_Impl : public ZORMoxBasicAdapter {
  ZOR_QEL_DECLARE_CLASS(ZORMeasureInertia_Publisher_Impl)
 public:
  ZORMeasureInertia_Publisher_Impl() = default;

  void VisitParameters(ZORIParmVisitor* visitor, int unused) override;

 protected:
  ~ZORMeasureInertia_Publisher_Impl() override = default;
};
