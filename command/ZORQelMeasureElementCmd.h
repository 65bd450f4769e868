#pragma once
#include "ZORQelInertiaExport.h"
#include "command/ZORStateCommand.h"

class ZORPathElementAgent;

// Common base of the one-shot commands that bring selected measures up to
// date: it takes the current selection (generic measures, inertia measures
// and measure containers), hands every selected object to UpdateElement and
// ends. With nothing selected it waits in its initial state for a selection.
class ZOR_QEL_EXPORT ZORQelMeasureElementCmd : public ZORStateCommand {
public:
  // The agent "Element", valued by the current selection; one transition to
  // the end of the command once it holds a value, running UpdateSelection.
  void BuildGraph() override;

  // Works on one selected object (a selection path); each command has its own.
  virtual bool UpdateElement(ZORBaseUnknown* element) = 0;
  // The transition's action: UpdateElement on every value of the agent, in
  // order, all of them also after one that failed; true when every one
  // answered true (an empty list gives true), false without agent or values.
  virtual bool UpdateSelection(void* data);

protected:
  explicit ZORQelMeasureElementCmd(const char* name);
  ~ZORQelMeasureElementCmd() override;

private:
  ZORPathElementAgent* element_ = nullptr; // owned
};
