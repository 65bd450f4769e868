#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"
#include "object/ZORVar.h"

class ZORNotification;

// Visualisation events of an object: the connection of its children's
// visualisation and the dispatch of notifications to the viewers.
class ZOR_HOST_EXPORT ZORIModelEvents : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIModelEvents)
public:
  // Connects the visualisation of `child` under this object. Logged ("visu",
  // "ConnectChild", this object; detail: the child's id), every call (no
  // deduplication). Null child: E_FAIL.
  virtual ZORResult ConnectChild(ZORBaseUnknown* child) = 0;
  // Dispatches the notification. Logged ("visu", "DispatchNotification",
  // this object; detail: the notification's class and content). A show
  // notification (ZORModifyVisProperties, property type 7, values with a
  // show attribute) sets the displayed state of its object
  // (zhost::DisplayedShow). Null: E_FAIL.
  virtual ZORResult DispatchNotification(ZORNotification* notification) = 0;
};
using ZORIModelEvents_var = ZORVar<ZORIModelEvents>;

template <class T> class TIE_ZORIModelEvents : public ZORTie<ZORIModelEvents, T> {
public:
  using ZORTie<ZORIModelEvents, T>::ZORTie;
  ZORResult ConnectChild(ZORBaseUnknown* child) override {
    return this->Impl()->ConnectChild(child);
  }
  ZORResult DispatchNotification(ZORNotification* notification) override {
    return this->Impl()->DispatchNotification(notification);
  }
};
