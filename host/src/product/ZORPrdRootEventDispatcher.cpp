/*
 * Hands out one shared dispatcher, created on the first call and kept from then on; callers get
 * the pointer without a reference of their own.
 */
#include "product/ZORPrdRootEventDispatcher.h"

#include "object/ObjectModel.h"
#include "object/ZORNativeObject.h"

namespace {

class ZORPrdRootEventDispatcherObject : public ZORNativeObject {
 public:
  ZORPrdRootEventDispatcherObject() : ZORNativeObject("ZORPrdRootEventDispatcher") {
    // Process lifetime: not among the live objects.
    ZORCountUnknown(this, -1);
  }
};

}  // namespace

ZORBaseUnknown* ZORPrdGetRootEventDispatcher() {
  static ZORBaseUnknown* dispatcher = new ZORPrdRootEventDispatcherObject();
  return dispatcher;
}
