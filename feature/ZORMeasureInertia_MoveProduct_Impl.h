#pragma once
#include "ZORQelRegistration.h"
#include "object/ZORBaseUnknown.h"
#include "vyx/ZORIVYXUpdateObj.h"

// Extension of "MEASURE_INERTIA" serving ZORIVYXUpdateObj: the products an
// inertia measure depends on, and what it does when one of them moved.
class ZORMeasureInertia_MoveProduct_Impl : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORMeasureInertia_MoveProduct_Impl)
 public:
  ZORMeasureInertia_MoveProduct_Impl() = default;
  int GetWatchedProducts(ZORListValZORBaseUnknown_var& products);
  int ProductMoved();

 protected:
  ~ZORMeasureInertia_MoveProduct_Impl() override = default;
};
