/*
 * Runs a command as a graph of dialog states joined by transitions. A transition has a condition
 * and an optional action, both condition objects kept by the command together with its states, so
 * the plain pointers between them hold until the destructor. Agents write their input and call
 * Evaluate, which fires at most one transition per round and queues requests that arrive
 * meanwhile. A transition without a target ends the command through a delayed destruction.
 */
#include "command/ZORStateCommand.h"

#include <algorithm>
#include <string>

#include "command/ZORDialogAgent.h"
#include "command/ZORDialogEngine.h"
#include "object/ZORError.h"
#include "zhost/Errors.h"
#include "zhost/Log.h"

namespace {

// Serves for conditions and actions alike. It holds no reference on the command, which owns this
// object; a counted one would keep the command alive through itself.
class MethodCondition final : public ZORCondition {
public:
  MethodCondition(ZORStateCommand* command, ZORStateCommand::Method method, void* data)
      : command_(command), method_(method), data_(data) {}
  bool Evaluate() override { return (command_->*method_)(data_); }

private:
  ZORStateCommand* command_;
  ZORStateCommand::Method method_;
  void* data_;
};

class OutputSetCondition final : public ZORCondition {
public:
  explicit OutputSetCondition(ZORDialogAgent* agent) : agent_(agent) {}
  // A null or discarded agent counts as not set, so a graph may keep conditions on agents that are
  // already gone.
  bool Evaluate() override { return agent_ && !agent_->IsDiscarded() && agent_->IsOutputSet(); }

private:
  ZORDialogAgent* agent_; // borrowed: agents outlive their command's evaluations
};

class LastModifiedCondition final : public ZORCondition {
public:
  explicit LastModifiedCondition(ZORDialogAgent* agent) : agent_(agent) {}
  bool Evaluate() override {
    return agent_ && !agent_->IsDiscarded() && agent_->IsLastModified();
  }

private:
  ZORDialogAgent* agent_;
};

class AndCondition final : public ZORCondition {
public:
  AndCondition(ZORCondition* first, ZORCondition* second) : first_(first), second_(second) {}
  bool Evaluate() override {
    // The second condition does not run when the first is false, which matters if it is a method
    // with side effects. A missing operand makes the whole false.
    if (!first_ || !first_->Evaluate()) return false;
    return second_ && second_->Evaluate();
  }

private:
  ZORCondition* first_;
  ZORCondition* second_;
};

// Runs one condition; a ZORError escaping it is flushed, counted and logged,
// and answers `failed` as false with *escaped set.
bool Run(ZORCondition* condition, ZORStateCommand* command, const char* role, bool* escaped) {
  try {
    return condition->Evaluate();
  } catch (ZORError& error) {
    error.Flush();
    zhost::detail::CountError(zhost::detail::ErrorEvent::Escaped);
    zhost::detail::AppendLog("command", "escaped", command, std::string(role) + ": " + error.What());
    *escaped = true;
    return false;
  }
}

} // namespace

ZORCondition::ZORCondition() = default;
ZORCondition::~ZORCondition() = default;

ZORDialogState::ZORDialogState(ZORStateCommand* command, const char* id)
    : command_(command), id_(id ? id : "") {}

ZORDialogState::~ZORDialogState() {
  for (auto it = agents_.rbegin(); it != agents_.rend(); ++it) {
    ZORDialogAgent* agent = *it;
    // The agent may outlive this state, so its link to the command is cut, unless it has since
    // been added to a state of another command.
    if (agent->command_ == command_) agent->command_ = nullptr;
    agent->Release();
  }
}

void ZORDialogState::AddDialogAgent(ZORDialogAgent* agent) {
  // A repeated agent is ignored, which keeps one reference per agent for the destructor to
  // release.
  if (!agent || HasAgent(agent)) return;
  agent->AddRef();
  agent->command_ = command_;
  agents_.push_back(agent);
}

bool ZORDialogState::HasAgent(const ZORDialogAgent* agent) const {
  return std::find(agents_.begin(), agents_.end(), agent) != agents_.end();
}

ZORStateCommand::ZORStateCommand(const char* name, int behaviour, int mode)
    : ZORCommand(name), behaviour_(behaviour), mode_(mode) {
  DeclareClassKind("ZORStateCommand");
}

ZORStateCommand::~ZORStateCommand() {
  // Leaves the engine's list first, so the command can no longer be chosen as a target while its
  // graph is taken down.
  ZORDialogEngine::Unregister(this);
  current_ = nullptr;
  // Transitions go before the conditions and states they point to; the states then go newest
  // first, releasing their agents.
  transitions_.clear();
  conditions_.clear();
  while (!states_.empty())
    states_.pop_back();
}

ZORDialogState* ZORStateCommand::GetInitialState(const char* id) {
  // The id counts at the first call alone. That call has to come before AddDialogState, because
  // with a state present the first one is returned without becoming current or registering the
  // command.
  if (!states_.empty()) return states_.front().get();
  states_.push_back(std::make_unique<ZORDialogState>(this, id));
  current_ = states_.front().get();
  ZORDialogEngine::Register(this);
  return current_;
}

ZORDialogState* ZORStateCommand::AddDialogState(const char* id) {
  states_.push_back(std::make_unique<ZORDialogState>(this, id));
  return states_.back().get();
}

ZORDialogTransition* ZORStateCommand::AddTransition(ZORDialogState* from, ZORDialogState* to,
                                                    ZORCondition* condition,
                                                    ZORCondition* action) {
  // A null target is allowed and means the end of the command; a null source or condition is
  // refused.
  if (!from || !condition) return nullptr;
  transitions_.push_back({from, to, condition, action});
  return &transitions_.back();
}

ZORCondition* ZORStateCommand::Own(ZORCondition* condition) {
  // The command keeps the condition until its destructor, so the caller must not delete it.
  conditions_.emplace_back(condition);
  return condition;
}

ZORCondition* ZORStateCommand::MethodCondition(Method method, void* data) {
  // The null answer carries on: AddTransition refuses a transition whose condition is null.
  if (!method) return nullptr;
  return Own(new ::MethodCondition(this, method, data));
}

ZORCondition* ZORStateCommand::IsOutputSetCondition(ZORDialogAgent* agent) {
  return Own(new OutputSetCondition(agent));
}

ZORCondition* ZORStateCommand::IsLastModifiedAgentCondition(ZORDialogAgent* agent,
                                                            ZORBaseUnknown*) {
  return Own(new LastModifiedCondition(agent));
}

ZORCondition* ZORStateCommand::AndCondition(ZORCondition* first, ZORCondition* second) {
  return Own(new ::AndCondition(first, second));
}

void ZORStateCommand::AddCSOClient(ZORDialogAgent* agent) {
  if (!agent) return;
  // A repeated agent keeps its first place, which matters because the selection is offered in this
  // order.
  if (std::find(csoClients_.begin(), csoClients_.end(), agent) == csoClients_.end())
    csoClients_.push_back(agent);
}

ZORString ZORStateCommand::GetResourceFilename(int) { return ZORString(""); }
ZORString ZORStateCommand::GetResourceClass(int) { return ZORString(""); }
int ZORStateCommand::IsOtherResourceFile(int) { return 0; }

void ZORStateCommand::Evaluate() {
  // Conditions and actions can lead back here, for example through an agent's Accept. Such a
  // request is counted, not nested: two of them during one action give two more rounds after the
  // current one.
  if (evaluating_) {
    ++queued_;
    return;
  }
  // An action may drop the last other reference; this one keeps the command alive until the loop
  // has finished with its members.
  AddRef();
  evaluating_ = true;
  EvaluateOnce();
  // Clearing after each round keeps a preselection from firing a transition in the next one as
  // well.
  ZORDialogEngine::ClearMarks(this);
  while (queued_ > 0) {
    --queued_;
    EvaluateOnce();
    ZORDialogEngine::ClearMarks(this);
  }
  evaluating_ = false;
  Release();
}

void ZORStateCommand::EvaluateOnce() {
  if (!current_ || IsDiscarded()) return;
  ZORDialogState* from = current_;
  // Transitions are tried in the order they were added, so of two from the same state whose
  // conditions both hold, the earlier one fires.
  for (std::size_t i = 0; i < transitions_.size(); ++i) {
    // A copy, because a condition or action may add transitions and move the stored ones.
    ZORDialogTransition t = transitions_[i];
    if (t.from != from) continue;
    bool escaped = false;
    bool fire = Run(t.condition, this, "condition", &escaped);
    // An error in a condition ends the round: later transitions are not tried and the state stays
    // as it is.
    if (escaped) return;
    if (!fire) continue;
    if (t.action) {
      // The action's answer is ignored, so false does not stop the move; an escaped error does,
      // and leaves the command in its old state.
      Run(t.action, this, "action", &escaped);
      if (escaped) return;
    }
    zhost::detail::AppendLog("command", "Transition", this,
                             from->GetId() + " -> " + (t.to ? t.to->GetId() : std::string("end")));
    // A null target leaves no current state, so queued rounds return at once and the engine passes
    // over this command until the idle loop destroys it.
    current_ = t.to;
    if (!t.to) RequestDelayedDestruction();
    return;
  }
}
