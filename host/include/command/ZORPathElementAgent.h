#pragma once
#include <string>
#include <vector>

#include "command/ZORDialogAgent.h"

class ZORPathElement;
class ZORSO;

// An agent valued with selection paths: a preselection gives it one path, a
// pick one or more. Its type list (interface names) says which objects it
// accepts: a path whose leaf answers one of them; an empty list accepts all.
class ZOR_HOST_EXPORT ZORPathElementAgent : public ZORDialogAgent {
public:
  // The type and the last argument are not read.
  ZORPathElementAgent(const char* name, const char* type = nullptr, int = 0);

  void SetOrderedTypeList(const std::vector<std::string>& interfaceNames);
  const std::vector<std::string>& GetOrderedTypeList() const { return types_; }
  // True when the leaf of `path` answers an interface of the type list (any
  // non-empty path when the list is empty).
  bool AcceptsPath(ZORPathElement* path) const;

  // The first value (borrowed), or null.
  ZORPathElement* GetValue() const;
  // The values, one per leaf, in order of first appearance (owned by the
  // agent; never null).
  ZORSO* GetListOfValues() const { return values_; }

  void InitializeAcquisition() override;

protected:
  ~ZORPathElementAgent() override;

private:
  friend struct ZORDialogEngine;
  std::vector<std::string> types_;
  ZORSO* values_;
};
