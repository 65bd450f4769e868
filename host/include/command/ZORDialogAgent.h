#pragma once
#include <string>
#include <vector>

#include "command/ZORCommand.h"

class ZORStateCommand;

// An agent of a state command's dialog: it receives values (from the view,
// the current selection or a dialog) and the command's conditions read it.
// Agents are made with new; the creator owns the first reference and gives it
// up with ZORCommandDeletion. A state that lists the agent holds one more
// reference until its command goes.
class ZOR_HOST_EXPORT ZORDialogAgent : public ZORCommand {
public:
  ZORDialogAgent(const char* name, int behaviour = 0, int mode = 0);

  // Records the value; it changes nothing in the engine.
  void SetBehavior(int behaviour);
  // Every value given to SetBehavior, the construction's first.
  const std::vector<int>& GetBehaviors() const { return behaviours_; }
  int GetMode() const { return mode_; }

  // Re-arms the agent: no output, no values, valuation state 0, modifier 0
  // and no last-modified mark.
  virtual void InitializeAcquisition();
  // Sets the output and asks the command that lists the agent to evaluate its
  // transitions, when the agent is in the command's current state (an
  // evaluation requested while one runs is queued after it). The arguments
  // are not read.
  void Accept(ZORBaseUnknown* notification = nullptr, int = 0);

  // 1 while the agent holds an output (a pick, a click, an Accept).
  int IsOutputSet() const { return outputSet_ ? 1 : 0; }
  // 2 while an object is preselected, 1 after a preselection of nothing,
  // 0 when re-armed.
  int GetValuationState() const { return valuation_; }
  // The modifier bits of the last view event (bit 4: the add-to-selection key).
  int GetModifier() const { return modifier_; }
  // True between a preselection and the end of the evaluation it caused (or
  // the re-arming of the agent).
  bool IsLastModified() const { return lastModified_; }
  // The command that lists the agent in one of its states (borrowed), or null.
  ZORStateCommand* GetStateCommand() const { return command_; }

protected:
  ~ZORDialogAgent() override;

private:
  friend struct ZORDialogEngine;
  friend class ZORDialogState;
  std::vector<int> behaviours_;
  int mode_;
  bool outputSet_ = false;
  int valuation_ = 0;
  int modifier_ = 0;
  bool lastModified_ = false;
  ZORStateCommand* command_ = nullptr;
};
