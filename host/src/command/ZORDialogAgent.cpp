/*
 * Holds the input state of one dialog agent and reports an accepted input to the state command it
 * belongs to.
 */
#include "command/ZORDialogAgent.h"

#include "command/ZORStateCommand.h"

ZORDialogAgent::ZORDialogAgent(const char* name, int behaviour, int mode)
    : ZORCommand(name), behaviours_{behaviour}, mode_(mode) {
  DeclareClassKind("ZORDialogAgent");
}

ZORDialogAgent::~ZORDialogAgent() = default;

void ZORDialogAgent::SetBehavior(int behaviour) { behaviours_.push_back(behaviour); }

void ZORDialogAgent::InitializeAcquisition() {
  outputSet_ = false;
  valuation_ = 0;
  modifier_ = 0;
  lastModified_ = false;
}

void ZORDialogAgent::Accept(ZORBaseUnknown*, int) {
  if (IsDiscarded()) return;
  outputSet_ = true;
  ZORStateCommand* command = command_;
  if (!command || command->IsDiscarded()) return;
  ZORDialogState* current = command->GetCurrentState();
  // An input for an agent outside the current state is kept without evaluating; its output flag
  // can satisfy a condition later, once that state is current.
  if (current && current->HasAgent(this)) command->Evaluate();
}
