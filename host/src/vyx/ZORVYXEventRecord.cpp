/*
 * Collects notifications in a list created on the first addition, holding a reference on each
 * non-null one until the record is destroyed.
 */
#include "vyx/ZORVYXEventRecord.h"

ZORVYXEventRecord::ZORVYXEventRecord() : ZORNativeObject("ZORVYXEventRecord") {
  DeclareClassKind("ZORVYXEventRecord");
}

ZORVYXEventRecord::~ZORVYXEventRecord() {
  if (!notifications_) return;
  // The list is indexed from 1, and null entries are possible.
  for (int i = 1; i <= notifications_->Size(); ++i)
    if (ZORBaseUnknown* n = (*notifications_)[i]) n->Release();
  delete notifications_;
}

void ZORVYXEventRecord::AddNotification(ZORBaseUnknown* notification) {
  if (!notifications_) notifications_ = new ZORListPtr<ZORBaseUnknown>();
  if (notification) notification->AddRef();
  notifications_->Append(notification);
}
