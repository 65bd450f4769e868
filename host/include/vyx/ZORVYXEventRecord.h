#pragma once
#include "object/ZORNativeObject.h"
#include "object/ZORVar.h"
#include "system/ZORLists.h"

// The record the mock-up controller hands with an event (late type
// "ZORVYXEventRecord"). It may carry a list of notifications (1-based),
// absent until the first one is added; the record holds one reference per
// notification, the list itself holds none.
class ZOR_HOST_EXPORT ZORVYXEventRecord : public ZORNativeObject {
 public:
  ZORVYXEventRecord();
  // The notifications (borrowed), or null when the record has none.
  ZORListPtr<ZORBaseUnknown>* GetNotifications() const { return notifications_; }
  // Host side: appends `notification` (a reference is held; null entries are
  // kept as null), making the list at the first call.
  void AddNotification(ZORBaseUnknown* notification);

 protected:
  ~ZORVYXEventRecord() override;

 private:
  ZORListPtr<ZORBaseUnknown>* notifications_ = nullptr;
};
using ZORVYXEventRecord_var = ZORVar<ZORVYXEventRecord>;
