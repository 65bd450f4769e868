#pragma once
// Events of the measurement owner about model objects. Made on the
// stack; Send() announces them (logged; nothing else happens).
#include "object/ZORHostExport.h"

class ZORBaseUnknown;

// A model object of the measures changed: the views refresh it.
class ZOR_HOST_EXPORT ZORSiMuModifSpecEvent {
 public:
  explicit ZORSiMuModifSpecEvent(ZORBaseUnknown* object);  // one reference held (may be null)
  ~ZORSiMuModifSpecEvent();
  ZORSiMuModifSpecEvent(const ZORSiMuModifSpecEvent&) = delete;
  ZORSiMuModifSpecEvent& operator=(const ZORSiMuModifSpecEvent&) = delete;
  // Logged ("measure", "ZORSiMuModifSpecEvent", the object).
  void Send();

 private:
  ZORBaseUnknown* object_;
};

// A new model object of the measures (and the object it extends).
class ZOR_HOST_EXPORT ZORSiMuCreateModelEvent {
 public:
  ZORSiMuCreateModelEvent(ZORBaseUnknown* object, ZORBaseUnknown* extended);  // references held
  ~ZORSiMuCreateModelEvent();
  ZORSiMuCreateModelEvent(const ZORSiMuCreateModelEvent&) = delete;
  ZORSiMuCreateModelEvent& operator=(const ZORSiMuCreateModelEvent&) = delete;
  // Logged ("measure", "ZORSiMuCreateModelEvent", the object; detail the extended object's id).
  void Send();

 private:
  ZORBaseUnknown* object_;
  ZORBaseUnknown* extended_;
};
