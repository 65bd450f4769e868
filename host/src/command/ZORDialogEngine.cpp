/*
 * Chooses the state command and agent that receive a view event, and delivers the event by writing
 * the agent's fields and evaluating the command. A preselection sets the last-modified mark, which
 * lasts until the marks are cleared after an evaluation round; a selection sets the output flag,
 * which outlives the round. The running list holds no references, so a command has to unregister
 * before it dies.
 */
#include "command/ZORDialogEngine.h"

#include <algorithm>
#include <map>

#include "command/ZORDialogAgent.h"
#include "command/ZORIndicationAgent.h"
#include "command/ZORPathElementAgent.h"
#include "command/ZORStateCommand.h"
#include "frame/ZORFrmEditor.h"
#include "frame/ZORSO.h"
#include "path/ZORPathElement.h"
#include "zhost/Session.h"

namespace {

// The running state commands of one session, oldest first (borrowed: each
// leaves the list when it is destroyed), and the agent each last preselected.
struct EngineState : zhost::SessionState {
  static constexpr const char* kName = "command.engine";
  std::vector<ZORStateCommand*> running;
  std::map<ZORStateCommand*, ZORDialogAgent*> hovered;
};

EngineState* Find() {
  zhost::Session* session = zhost::Session::Current();
  return session ? session->Find<EngineState>() : nullptr;
}

bool Usable(ZORDialogAgent* agent) { return agent && !agent->IsDiscarded(); }

} // namespace

void ZORDialogEngine::Register(ZORStateCommand* command) {
  EngineState& state = zhost::Session::Require().State<EngineState>();
  if (std::find(state.running.begin(), state.running.end(), command) == state.running.end())
    state.running.push_back(command);
}

void ZORDialogEngine::Unregister(ZORStateCommand* command) {
  EngineState* state = Find();
  // A command may be destroyed when no session is open or the engine state was never made; there
  // is nothing to remove then.
  if (!state) return;
  state->running.erase(std::remove(state->running.begin(), state->running.end(), command),
                       state->running.end());
  state->hovered.erase(command);
}

ZORStateCommand* ZORDialogEngine::Target() {
  EngineState* state = Find();
  if (!state) return nullptr;
  // Walks from the newest command to the oldest: with A then B running and B waiting for
  // destruction, the answer is A.
  for (auto it = state->running.rbegin(); it != state->running.rend(); ++it) {
    ZORStateCommand* c = *it;
    if (c->GetCurrentState() && !c->IsDestructionPending() && !c->IsDiscarded()) return c;
  }
  return nullptr;
}

ZORDialogAgent* ZORDialogEngine::TargetAgent(ZORStateCommand* command, ZORPathElement* path) {
  ZORDialogState* current = command ? command->GetCurrentState() : nullptr;
  if (!current) return nullptr;
  // Agents that accept the path come before indication agents, whatever their order in the state.
  // With an indication agent listed first and an accepting path agent second, a picked object goes
  // to the second; a path nobody accepts falls through to the indication agent.
  if (path && path->GetSize() > 0) {
    for (ZORDialogAgent* agent : current->GetAgents()) {
      auto* pathAgent = dynamic_cast<ZORPathElementAgent*>(agent);
      if (Usable(agent) && pathAgent && pathAgent->AcceptsPath(path)) return agent;
    }
  }
  for (ZORDialogAgent* agent : current->GetAgents())
    if (Usable(agent) && dynamic_cast<ZORIndicationAgent*>(agent)) return agent;
  return nullptr;
}

void ZORDialogEngine::Preselect(ZORStateCommand* command, ZORDialogAgent* agent,
                                ZORPathElement* path, int modifier) {
  if (!command || !Usable(agent)) return;
  zhost::Session::Require().State<EngineState>().hovered[command] = agent;
  if (auto* pathAgent = dynamic_cast<ZORPathElementAgent*>(agent)) {
    // Old values go first, so hovering over empty space leaves the agent without a value.
    pathAgent->values_->Empty(1);
    if (path && path->GetSize() > 0) pathAgent->values_->AddElement(path);
  }
  if (auto* indication = dynamic_cast<ZORIndicationAgent*>(agent))
    indication->value_ = ZORMathPoint2D();
  bool withObject = path && path->GetSize() > 0;
  // The valuation is 2 over an object and 1 over empty space; InitializeAcquisition puts it back
  // to 0.
  agent->valuation_ = withObject ? 2 : 1;
  agent->modifier_ = modifier;
  // Must be set before the evaluation, which reads the mark and then clears it. The output flag is
  // left alone, so hovering does not by itself satisfy an output condition.
  agent->lastModified_ = true;
  command->Evaluate();
}

void ZORDialogEngine::Select(ZORStateCommand* command, ZORDialogAgent* agent,
                             const std::vector<ZORPathElement*>& paths, int modifier) {
  if (!command || !Usable(agent)) return;
  if (auto* pathAgent = dynamic_cast<ZORPathElementAgent*>(agent)) {
    pathAgent->values_->Empty(1);
    for (ZORPathElement* path : paths)
      if (path && path->GetSize() > 0) pathAgent->values_->AddElement(path);
  }
  if (auto* indication = dynamic_cast<ZORIndicationAgent*>(agent))
    indication->value_ = ZORMathPoint2D();
  // Set even when no path was usable, so a selection on empty space also satisfies an output
  // condition.
  agent->outputSet_ = true;
  agent->modifier_ = modifier;
  command->Evaluate();
}

void ZORDialogEngine::ValueCSOClients(ZORStateCommand* command) {
  ZORDialogState* current = command ? command->GetCurrentState() : nullptr;
  ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
  // Without a current state, an editor or a selected element the command is not evaluated at all.
  if (!current || !editor || editor->GetCSO()->GetSize() == 0) return;
  ZORCSO* cso = editor->GetCSO();
  ZORPathElement* first = cso->GetElement(0);
  // Clients are tried in the order they were added, and the first element of the selection
  // decides: the first usable client of the current state that accepts it takes the selection.
  for (ZORDialogAgent* agent : command->GetCSOClients()) {
    auto* pathAgent = dynamic_cast<ZORPathElementAgent*>(agent);
    if (!Usable(agent) || !pathAgent || !current->HasAgent(agent) || !pathAgent->AcceptsPath(first))
      continue;
    std::vector<ZORPathElement*> paths;
    // Elements the client does not accept are left out: from X, Y and Z with Y refused, it
    // receives X and Z.
    for (int i = 0; i < cso->GetSize(); ++i)
      if (pathAgent->AcceptsPath(cso->GetElement(i))) paths.push_back(cso->GetElement(i));
    Select(command, agent, paths, 0);
    // Stops after one delivery, since the evaluation may have moved the command to another state
    // and `current` would no longer match.
    return;
  }
}

ZORDialogAgent* ZORDialogEngine::LastHovered(ZORStateCommand* command) {
  EngineState* state = Find();
  if (!state) return nullptr;
  auto it = state->hovered.find(command);
  return it == state->hovered.end() ? nullptr : it->second;
}

void ZORDialogEngine::ClearMarks(ZORStateCommand* command) {
  // Covers the agents of all states, because the evaluation may just have left the state whose
  // agent carries the mark.
  for (const auto& state : command->GetStates())
    for (ZORDialogAgent* agent : state->GetAgents())
      agent->lastModified_ = false;
}
