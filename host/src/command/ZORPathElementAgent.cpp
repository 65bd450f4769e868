/*
 * Gives a dialog agent a set of path values and a filter for the paths it takes. The set is made
 * with the agent and released with it; the dialog engine asks AcceptsPath first and then fills the
 * set itself.
 */
#include "command/ZORPathElementAgent.h"

#include "frame/ZORSO.h"
#include "path/ZORPathElement.h"

namespace {
// The values of an agent: a selection set that is not the editor's.
class ZORAgentValues : public ZORSO {
public:
  ZORAgentValues() : ZORSO("ZORAgentValues") {}

protected:
  ~ZORAgentValues() override = default;
};
} // namespace

ZORPathElementAgent::ZORPathElementAgent(const char* name, const char*, int)
    : ZORDialogAgent(name), values_(new ZORAgentValues()) {
  DeclareClassKind("ZORPathElementAgent");
}

ZORPathElementAgent::~ZORPathElementAgent() { values_->Release(); }

void ZORPathElementAgent::SetOrderedTypeList(const std::vector<std::string>& interfaceNames) {
  types_ = interfaceNames;
}

bool ZORPathElementAgent::AcceptsPath(ZORPathElement* path) const {
  if (!path || path->GetSize() == 0) return false;
  // Without a type list, every path that has elements is accepted.
  if (types_.empty()) return true;
  void* found = nullptr;
  if (ZOR_FAILED(path->SearchObject(ZORBaseUnknown::ClassName(), &found)) || !found) return false;
  auto* leaf = static_cast<ZORBaseUnknown*>(found);
  bool accepted = false;
  // One supported interface is enough, so the order of the names does not change the answer.
  for (const std::string& name : types_) {
    void* iface = nullptr;
    if (ZOR_SUCCEEDED(leaf->QueryInterface(name.c_str(), &iface)) && iface) {
      leaf->Release(); // interfaces share the object's reference count
      accepted = true;
      break;
    }
  }
  // Gives back the reference that came with the search, on acceptance and refusal alike.
  leaf->Release();
  return accepted;
}

// Answers the first value; further paths of a multiple selection stay in the set.
ZORPathElement* ZORPathElementAgent::GetValue() const { return values_->GetElement(0); }

void ZORPathElementAgent::InitializeAcquisition() {
  ZORDialogAgent::InitializeAcquisition();
  values_->Empty(1);
}
