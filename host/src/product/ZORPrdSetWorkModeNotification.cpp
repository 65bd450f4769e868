/*
 * A ZORPrdModify under its own class name, adding no data to the product.
 */
#include "product/ZORPrdSetWorkModeNotification.h"

ZORPrdSetWorkModeNotification::ZORPrdSetWorkModeNotification(ZORBaseUnknown* product)
    : ZORPrdModify(ClassName(), product) {
  DeclareClassKind(ClassName());
}

ZORPrdSetWorkModeNotification::~ZORPrdSetWorkModeNotification() = default;
