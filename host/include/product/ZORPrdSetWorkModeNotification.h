#pragma once
#include "product/ZORPrdModify.h"

// The notification that a product changed its work mode (kind
// "ZORPrdSetWorkModeNotification", also a kind of "ZORPrdModify").
class ZOR_HOST_EXPORT ZORPrdSetWorkModeNotification : public ZORPrdModify {
 public:
  static const char* ClassName() { return "ZORPrdSetWorkModeNotification"; }
  explicit ZORPrdSetWorkModeNotification(ZORBaseUnknown* product);

 protected:
  ~ZORPrdSetWorkModeNotification() override;
};
