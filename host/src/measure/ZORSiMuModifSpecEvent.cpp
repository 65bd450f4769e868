/*
 * Turns two measure events into log entries. Each event holds references to its objects from
 * construction to destruction, so Send can be called at any time between, and repeated calls log
 * again.
 */
#include "measure/ZORSiMuModifSpecEvent.h"

#include "object/ZORBaseUnknown.h"
#include "zhost/Log.h"
#include "zhost/Objects.h"

namespace {
// Null passes through both helpers, so either object may be missing.
ZORBaseUnknown* Held(ZORBaseUnknown* o) {
  if (o) o->AddRef();
  return o;
}
void Drop(ZORBaseUnknown* o) {
  if (o) o->Release();
}
}  // namespace

ZORSiMuModifSpecEvent::ZORSiMuModifSpecEvent(ZORBaseUnknown* object) : object_(Held(object)) {}
ZORSiMuModifSpecEvent::~ZORSiMuModifSpecEvent() { Drop(object_); }
void ZORSiMuModifSpecEvent::Send() {
  // The identity is logged rather than the pointer given, which may be one of the object's
  // interfaces.
  zhost::detail::AppendLog("measure", "ZORSiMuModifSpecEvent",
                           object_ ? ZORIdentityOf(object_) : nullptr);
}

ZORSiMuCreateModelEvent::ZORSiMuCreateModelEvent(ZORBaseUnknown* object, ZORBaseUnknown* extended)
    : object_(Held(object)), extended_(Held(extended)) {}
ZORSiMuCreateModelEvent::~ZORSiMuCreateModelEvent() {
  Drop(object_);
  Drop(extended_);
}
void ZORSiMuCreateModelEvent::Send() {
  zhost::detail::AppendLog("measure", "ZORSiMuCreateModelEvent",
                           object_ ? ZORIdentityOf(object_) : nullptr,
                           extended_ ? zhost::SessionId(ZORIdentityOf(extended_)) : "");
}
