#pragma once
#include <memory>
#include <string>
#include <vector>

#include "command/ZORCommand.h"
#include "object/ZORObjectCount.h"
#include "system/ZORString.h"

class ZORDialogAgent;
class ZORStateCommand;

// A condition of a transition (or its action), made by a state command,
// which owns it.
class ZOR_HOST_EXPORT ZORCondition {
public:
  virtual ~ZORCondition();
  virtual bool Evaluate() = 0;

protected:
  ZORCondition();

private:
  ZORCountedObject count_{"ZORCondition"};
};

// A state of a state command's dialog: an identifier (not unique; states
// are told apart by object) and its agents in addition order. Made and owned
// by the state command.
class ZOR_HOST_EXPORT ZORDialogState {
public:
  ZORDialogState(ZORStateCommand* command, const char* id);
  ~ZORDialogState();
  ZORDialogState(const ZORDialogState&) = delete;
  ZORDialogState& operator=(const ZORDialogState&) = delete;

  const std::string& GetId() const { return id_; }
  // Lists the agent (one reference held; a null or repeated agent is ignored).
  void AddDialogAgent(ZORDialogAgent* agent);
  const std::vector<ZORDialogAgent*>& GetAgents() const { return agents_; }
  bool HasAgent(const ZORDialogAgent* agent) const;

private:
  ZORStateCommand* command_;
  std::string id_;
  std::vector<ZORDialogAgent*> agents_;
  ZORCountedObject count_{"ZORDialogState"};
};

// A transition: from a state to another (null: the end of the command) when
// its condition answers true, after its action.
struct ZOR_HOST_EXPORT ZORDialogTransition {
  ZORDialogState* from;
  ZORDialogState* to;
  ZORCondition* condition;
  ZORCondition* action;
};

// A command driven by the host's dialog engine. BuildGraph makes the states,
// agents and transitions; the engine then evaluates, at each view event and
// each Accept of an agent of the current state, the transitions that leave the
// current state, in declaration order: the first whose condition answers true
// runs its action and makes its target current (a null target requests the
// command's delayed destruction). At most one transition fires per
// evaluation. An evaluation requested while one runs is queued and runs right
// after it, against the state current then (first in, first out). A ZORError
// escaping a condition or an action is flushed, counted as escaped and logged
// ("command", "escaped"); that evaluation ends.
class ZOR_HOST_EXPORT ZORStateCommand : public ZORCommand {
public:
  using Method = bool (ZORStateCommand::*)(void* data);

  // The behaviour and mode are kept as given.
  ZORStateCommand(const char* name, int behaviour = 0, int mode = 0);

  int GetBehaviour() const { return behaviour_; }
  int GetMode() const { return mode_; }

  // --- Graph ---------------------------------------------------------------
  // The initial state: made by the first call (and current from then on);
  // later calls answer it again.
  ZORDialogState* GetInitialState(const char* id);
  // A new state.
  ZORDialogState* AddDialogState(const char* id);
  // Adds a transition; null `from` or condition: ignored (null answered).
  ZORDialogTransition* AddTransition(ZORDialogState* from, ZORDialogState* to,
                                     ZORCondition* condition, ZORCondition* action = nullptr);

  // --- Conditions ----------------------------------------------------------
  // A method of the command called with `data`.
  template <class T>
  ZORCondition* Condition(bool (T::*method)(void*), void* data = nullptr) {
    return MethodCondition(static_cast<Method>(method), data);
  }
  ZORCondition* MethodCondition(Method method, void* data);
  // True while the agent holds an output.
  ZORCondition* IsOutputSetCondition(ZORDialogAgent* agent);
  // True while the agent is marked last modified (the notification is not read).
  ZORCondition* IsLastModifiedAgentCondition(ZORDialogAgent* agent,
                                             ZORBaseUnknown* notification = nullptr);
  // first && second: the second is evaluated only when the first is true.
  ZORCondition* AndCondition(ZORCondition* first, ZORCondition* second);
  // Makes the agent a client of the current selection: once BuildGraph has
  // run, the first client of the current state that accepts the first
  // selected object is valued with the selection, as by a pick, and the
  // transitions are evaluated.
  void AddCSOClient(ZORDialogAgent* agent);
  const std::vector<ZORDialogAgent*>& GetCSOClients() const { return csoClients_; }

  // --- Resources -----------------------------------------------------------
  // The base answers: "", "" and 0 at every level.
  virtual ZORString GetResourceFilename(int level);
  virtual ZORString GetResourceClass(int level);
  virtual int IsOtherResourceFile(int level);

  // --- Engine --------------------------------------------------------------
  ZORDialogState* GetCurrentState() const { return current_; }
  const std::vector<std::unique_ptr<ZORDialogState>>& GetStates() const { return states_; }
  const std::vector<ZORDialogTransition>& GetTransitions() const { return transitions_; }
  // Requests an evaluation (queued while one runs).
  void Evaluate();
  // True while an evaluation runs.
  bool IsEvaluating() const { return evaluating_; }

protected:
  ~ZORStateCommand() override;

private:
  friend struct ZORDialogEngine;
  void EvaluateOnce();
  ZORCondition* Own(ZORCondition* condition);

  int behaviour_;
  int mode_;
  std::vector<std::unique_ptr<ZORDialogState>> states_;
  std::vector<ZORDialogTransition> transitions_;
  std::vector<std::unique_ptr<ZORCondition>> conditions_;
  std::vector<ZORDialogAgent*> csoClients_; // borrowed
  ZORDialogState* current_ = nullptr;
  bool evaluating_ = false;
  int queued_ = 0;
};
