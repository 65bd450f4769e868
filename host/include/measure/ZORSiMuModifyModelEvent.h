#pragma once
#include "object/ZORHostExport.h"

class ZORBaseUnknown;

// The measure model's modification event: asks the viewers to redraw the
// graphical `item` of `measure`. Made on the stack; Send() announces it.
class ZOR_HOST_EXPORT ZORSiMuModifyModelEvent {
public:
  // Holds one reference to each (both may be null).
  ZORSiMuModifyModelEvent(ZORBaseUnknown* item, ZORBaseUnknown* measure);
  ~ZORSiMuModifyModelEvent();
  ZORSiMuModifyModelEvent(const ZORSiMuModifyModelEvent&) = delete;
  ZORSiMuModifyModelEvent& operator=(const ZORSiMuModifyModelEvent&) = delete;
  // Logged ("measure", "ZORSiMuModifyModelEvent", the item; detail
  // "measure=<session id>"); nothing else happens.
  void Send();

private:
  ZORBaseUnknown* item_;
  ZORBaseUnknown* measure_;
};
