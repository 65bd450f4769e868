#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"

class ZORVYXEventRecord;

// Listener of the mock-up controller: an object declared on products for a
// mask of events (ZORIVYXController::DeclareListener) hears those events.
class ZOR_HOST_EXPORT ZORIVYXListener : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIVYXListener)
 public:
  // Slot 1: an event of `mask` happened to a product the listener is declared
  // on; `record` (may be null) describes it.
  virtual ZORResult ReceiveEvent(int mask, ZORVYXEventRecord* record) = 0;
  // Slot 2: a request of the controller with one argument.
  virtual ZORResult ReceiveRequest(void* request) = 0;
};
using ZORIVYXListener_var = ZORVar<ZORIVYXListener>;

template <class T>
class TIE_ZORIVYXListener : public ZORTie<ZORIVYXListener, T> {
 public:
  using ZORTie<ZORIVYXListener, T>::ZORTie;
  ZORResult ReceiveEvent(int mask, ZORVYXEventRecord* record) override {
    return this->Impl()->ReceiveEvent(mask, record);
  }
  ZORResult ReceiveRequest(void* request) override { return this->Impl()->ReceiveRequest(request); }
};
