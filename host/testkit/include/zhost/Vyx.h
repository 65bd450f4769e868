#pragma once
// Test API of the mock-up navigator's controller.
#include <string>
#include <vector>

#include "object/ZORHostExport.h"

class ZORBaseUnknown;
class ZORDocument;
class ZORProductObject;
class ZORVYXEventRecord;

namespace zhost {

// One declaration of the controller's registry (identity objects, not held).
struct VyxEntry {
  ZORBaseUnknown* listener;
  ZORBaseUnknown* product;
  int mask;
};

// The controller of a document, as a test sees it.
class ZOR_HOST_EXPORT VyxController {
 public:
  explicit VyxController(ZORDocument* document) : document_(document) {}
  // The registry in declaration order (empty without a controller).
  std::vector<VyxEntry> Entries() const;
  // Events of the controller: ReceiveEvent(mask, record) once on each
  // listener declared on `product` whose mask meets `mask`, in declaration
  // order (from a snapshot of the registry). A ZORError escaping a listener is
  // flushed, counted as escaped and logged. Logged ("vyx", "Fire", the
  // product; detail "0x<mask>"). Answers the number of listeners told.
  int Fire(ZORBaseUnknown* product, int mask, ZORVYXEventRecord* record = nullptr) const;

 private:
  ZORDocument* document_;
};

inline VyxController Vyx(ZORDocument* document) { return VyxController(document); }

// Makes the document offer ZORIVYXPaldiaEnvironment for the rest of the
// session (no document offers it otherwise). Its operation 1 is logged ("vyx",
// "PaldiaEnvironment1", the document; detail "1" for true, "0" for false).
ZOR_HOST_EXPORT void OfferPaldiaEnvironment(ZORDocument* document);

// Events the controller sends on its own (every open document's controller):
// a product changed its work mode: the product takes `mode`, then the event
// 0x4000 goes to its listeners with a record holding one
// ZORPrdSetWorkModeNotification of the product.
ZOR_HOST_EXPORT int ChangeWorkMode(ZORProductObject* product, const std::string& mode);
// Fires `mask` (with `record`) on `product` in every open document's
// controller; answers the number of listeners told.
ZOR_HOST_EXPORT int FireEverywhere(ZORBaseUnknown* product, int mask,
                                   ZORVYXEventRecord* record = nullptr);

}  // namespace zhost
