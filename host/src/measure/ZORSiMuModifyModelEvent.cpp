/*
 * Logs that a measure modifies an item. The event keeps both objects referenced until it is
 * destroyed, so they are still alive when Send writes the item and the measure's session id.
 */
#include "measure/ZORSiMuModifyModelEvent.h"

#include "object/ZORBaseUnknown.h"
#include "zhost/Log.h"
#include "zhost/Objects.h"

ZORSiMuModifyModelEvent::ZORSiMuModifyModelEvent(ZORBaseUnknown* item, ZORBaseUnknown* measure)
    : item_(item), measure_(measure) {
  if (item_) item_->AddRef();
  if (measure_) measure_->AddRef();
}

ZORSiMuModifyModelEvent::~ZORSiMuModifyModelEvent() {
  if (item_) item_->Release();
  if (measure_) measure_->Release();
}

void ZORSiMuModifyModelEvent::Send() {
  zhost::detail::AppendLog("measure", "ZORSiMuModifyModelEvent", item_,
                           "measure=" + zhost::SessionId(measure_));
}
