/*
 * Runs one update pass over the current selection and ends. BuildGraph sets up a single selection
 * agent and one transition; when the agent holds a value the transition calls UpdateSelection,
 * which passes each path to the derived command's UpdateElement.
 */
#include "ZORQelMeasureElementCmd.h"

#include <vector>

#include "command/ZORPathElementAgent.h"
#include "frame/ZORSO.h"
#include "measure/ZORISiMeasure.h"
#include "measure/ZORISiMeasureInertia.h"
#include "path/ZORPathElement.h"
#include "product/ZORIContainer.h"

ZORQelMeasureElementCmd::ZORQelMeasureElementCmd(const char* name)
    : ZORStateCommand(name, 0x40, 0) {}

ZORQelMeasureElementCmd::~ZORQelMeasureElementCmd() {
  // The command created the agent and must request its deletion itself.
  if (element_) ZORCommandDeletion(element_);
  element_ = nullptr;
}

void ZORQelMeasureElementCmd::BuildGraph() {
  element_ = new ZORPathElementAgent("Element", nullptr, 0);
  element_->SetOrderedTypeList(
      {ZORISiMeasure::ClassName(), ZORISiMeasureInertia::ClassName(), ZORIContainer::ClassName()});
  element_->SetBehavior(0x840800);
  AddCSOClient(element_);
  ZORDialogState* initial = GetInitialState("initialState");
  initial->AddDialogAgent(element_);
  AddTransition(initial, nullptr, IsOutputSetCondition(element_),
                Condition(&ZORQelMeasureElementCmd::UpdateSelection, nullptr));
}

bool ZORQelMeasureElementCmd::UpdateSelection(void*) {
  if (!element_) return false;
  ZORSO* values = element_->GetListOfValues();
  if (!values) return false;
  // The selected paths are held for the whole pass: updating a measure may
  // change what the agent or the selection holds.
  std::vector<ZORPathElement_var> selected;
  for (int i = 0; i < values->GetSize(); ++i)
    selected.emplace_back(values->GetElement(i));
  bool result = true;
  for (ZORPathElement_var& path : selected) {
    ZORPathElement* element = path;
    // UpdateElement stands on the left of && so that it still runs after an earlier false; the
    // other way round the first failure would skip the rest.
    result = UpdateElement(element) && result;
  }
  return result;
}
