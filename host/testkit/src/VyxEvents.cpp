// Events of the mock-up controller: delivery to the declared listeners and
// the events the controller sends on its own (work-mode changes).
#include <sstream>
#include <vector>

#include "object/ZORError.h"
#include "product/ZORDocument.h"
#include "product/ZORModelObjects.h"
#include "product/ZORModelState.h"
#include "product/ZORPrdSetWorkModeNotification.h"
#include "vyx/ZORIVYXListener.h"
#include "vyx/ZORVYXEventRecord.h"
#include "zhost/Documents.h"
#include "zhost/Errors.h"
#include "zhost/Log.h"
#include "zhost/Vyx.h"

namespace zhost {

int VyxController::Fire(ZORBaseUnknown* product, int mask, ZORVYXEventRecord* record) const {
  if (!product) return 0;
  ZORBaseUnknown* p = ZORIdentityOf(product);
  std::ostringstream detail;
  detail << "0x" << std::hex << mask;
  detail::AppendLog("vyx", "Fire", p, detail.str());
  // The listeners to tell, held while they are told.
  std::vector<ZORBaseUnknown_var> due;
  for (const VyxEntry& e : Entries())
    if (e.product == p && (e.mask & mask) != 0) due.emplace_back(e.listener);
  for (ZORBaseUnknown_var& l : due) {
    ZORIVYXListener_var listener(static_cast<ZORBaseUnknown*>(l));
    if (!listener) continue;
    try {
      listener->ReceiveEvent(mask, record);
    } catch (ZORError& error) {
      error.Flush();
      detail::CountError(detail::ErrorEvent::Escaped);
      detail::AppendLog("vyx", "escaped", p, error.What());
    }
  }
  return static_cast<int>(due.size());
}

int FireEverywhere(ZORBaseUnknown* product, int mask, ZORVYXEventRecord* record) {
  // A listener may close nothing, but keep the list stable all the same.
  std::vector<ZORDocument*> documents = ZORModel().documents;
  int told = 0;
  for (ZORDocument* doc : documents) told += Vyx(doc).Fire(product, mask, record);
  return told;
}

int ChangeWorkMode(ZORProductObject* product, const std::string& mode) {
  if (!product) return 0;
  SetWorkMode(product, mode);
  ZORVYXEventRecord_var record(new ZORVYXEventRecord());
  record->Release();  // the handle holds the reference now
  auto* notification = new ZORPrdSetWorkModeNotification(product);
  record->AddNotification(notification);
  notification->Release();
  return FireEverywhere(product, 0x4000, record);
}

}  // namespace zhost
