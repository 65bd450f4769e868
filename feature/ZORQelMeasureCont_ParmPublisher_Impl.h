#pragma once
#include "ZORQelRegistration.h"
#include "knowledge/ZORIParmPublisher.h"
#include "knowledge/ZORMoxBasicAdapter.h"

// Extension of "contmeasure" serving ZORIParmPublisher.
// Registered at load; its operations come with the behaviour of the class.
class ZORQelMeasureCont_ParmPublisher_Impl : public ZORMoxBasicAdapter {
  ZOR_QEL_DECLARE_CLASS(ZORQelMeasureCont_ParmPublisher_Impl)
 public:
  ZORQelMeasureCont_ParmPublisher_Impl() = default;

 protected:
  ~ZORQelMeasureCont_ParmPublisher_Impl() override = default;
};
