/*
 * Replays the user's hovering and picking in the viewer and tree on the command that the dialog
 * engine currently targets. Each event finds that command, logs itself, asks the engine which
 * agent should receive the path, and then preselects or selects. Logging comes first, so the event
 * stands in the log before anything it sets off. Events on nothing take the same route with a null
 * path or an empty list.
 */
#include "zhost/UiEvents.h"

#include <cstring>

#include "command/ZORDialogAgent.h"
#include "command/ZORDialogEngine.h"
#include "command/ZORStateCommand.h"
#include "frame/ZORFrmEditor.h"
#include "frame/ZORSO.h"
#include "path/ZORPathElement.h"
#include "zhost/Log.h"

namespace zhost::Ui {

namespace {
void LogEvent(const char* event, ZORStateCommand* command) {
  zhost::detail::AppendLog("ui", event, command, "");
}
} // namespace

ZORStateCommand* RunningStateCommand() { return ZORDialogEngine::Target(); }

void Hover(ZORPathElement* path, int modifier) {
  ZORStateCommand* command = ZORDialogEngine::Target();
  LogEvent("Hover", command);
  ZORDialogEngine::Preselect(command, ZORDialogEngine::TargetAgent(command, path), path, modifier);
}

void HoverNothing() {
  ZORStateCommand* command = ZORDialogEngine::Target();
  LogEvent("HoverNothing", command);
  ZORDialogEngine::Preselect(command, ZORDialogEngine::TargetAgent(command, nullptr), nullptr, 0);
}

void Unhover() {
  ZORStateCommand* command = ZORDialogEngine::Target();
  LogEvent("Unhover", command);
  // The event is logged even when no command is running, but goes no further.
  if (!command) return;
  ZORDialogAgent* agent = ZORDialogEngine::LastHovered(command);
  ZORDialogState* current = command->GetCurrentState();
  // The agent hovered last gets the leave event, but only while the current state still has it;
  // after a change of state the agent for a null path is used.
  if (!agent || !current || !current->HasAgent(agent))
    agent = ZORDialogEngine::TargetAgent(command, nullptr);
  ZORDialogEngine::Preselect(command, agent, nullptr, 0);
}

void Pick(const std::vector<ZORPathElement*>& paths, int modifier) {
  ZORStateCommand* command = ZORDialogEngine::Target();
  LogEvent("Pick", command);
  // The first path alone decides which agent receives the whole list.
  ZORPathElement* first = paths.empty() ? nullptr : paths.front();
  ZORDialogEngine::Select(command, ZORDialogEngine::TargetAgent(command, first), paths, modifier);
}

void ClickNothing() {
  ZORStateCommand* command = ZORDialogEngine::Target();
  LogEvent("ClickNothing", command);
  ZORDialogEngine::Select(command, ZORDialogEngine::TargetAgent(command, nullptr), {}, 0);
}

// Replaces the current editor's selection before telling the command, so agents reacting to the
// event find the new content there. Null paths are kept out of that selection.
void SelectInTree(const std::vector<ZORPathElement*>& paths) {
  if (ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor()) {
    ZORCSO* cso = editor->GetCSO();
    cso->Empty(1);
    for (ZORPathElement* path : paths)
      if (path) cso->AddElement(path);
  }
  ZORStateCommand* command = ZORDialogEngine::Target();
  LogEvent("SelectInTree", command);
  ZORPathElement* first = paths.empty() ? nullptr : paths.front();
  ZORDialogEngine::Select(command, ZORDialogEngine::TargetAgent(command, first), paths, 0);
}

// Returns the first match in the order of the states; a name used in several states gives the
// agent of the earliest.
ZORDialogAgent* FindAgent(ZORStateCommand* command, const char* name) {
  if (!command || !name) return nullptr;
  for (const auto& state : command->GetStates())
    for (ZORDialogAgent* agent : state->GetAgents())
      if (std::strcmp(agent->GetName(), name) == 0) return agent;
  return nullptr;
}

} // namespace zhost::Ui
