#pragma once
// Session data of the product and part-design area (not installed).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "zhost/Session.h"

class ZORBaseUnknown;
class ZORDocument;

struct ZORModelState : zhost::SessionState {
  static constexpr const char* kName = "model";
  ~ZORModelState() override;
  std::vector<ZORDocument*> documents;  // open documents, one reference each
  std::map<std::string, int> names;     // "Part" -> last number given
  std::function<void(ZORBaseUnknown*)> onSurfaceResults;
  bool closeHookAdded = false;
};

// The state of the open session (ZORError without one).
ZORModelState& ZORModel();
// Closes every open document, newest first.
void ZORCloseAllDocuments();
