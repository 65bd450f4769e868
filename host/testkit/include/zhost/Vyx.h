#pragma once
// Test API of the mock-up navigator's controller.
#include <vector>

#include "object/ZORHostExport.h"

class ZORBaseUnknown;
class ZORDocument;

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

 private:
  ZORDocument* document_;
};

inline VyxController Vyx(ZORDocument* document) { return VyxController(document); }

}  // namespace zhost
