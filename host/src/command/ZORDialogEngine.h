#pragma once
#include <vector>

class ZORDialogAgent;
class ZORPathElement;
class ZORStateCommand;

// The dialog engine's reach into state commands and agents: the running
// commands of the session and the delivery of view events.
struct ZORDialogEngine {
  // A state command whose graph was started (GetInitialState) joins the
  // session's running commands; it leaves when it is destroyed.
  static void Register(ZORStateCommand* command);
  static void Unregister(ZORStateCommand* command);
  // The newest running command that has a current state and is neither
  // pending destruction nor destroyed; null when none.
  static ZORStateCommand* Target();

  // The agent of the current state that gets an event on `path` (null: empty
  // space), or null when the state has none.
  static ZORDialogAgent* TargetAgent(ZORStateCommand* command, ZORPathElement* path);

  // Deliveries (each then evaluates the command).
  static void Preselect(ZORStateCommand* command, ZORDialogAgent* agent, ZORPathElement* path,
                        int modifier);
  static void Select(ZORStateCommand* command, ZORDialogAgent* agent,
                     const std::vector<ZORPathElement*>& paths, int modifier);
  // Values the CSO clients from the editor's current selection, then evaluates.
  static void ValueCSOClients(ZORStateCommand* command);
  // The agent last preselected on the command (borrowed), or null.
  static ZORDialogAgent* LastHovered(ZORStateCommand* command);
  static void ClearMarks(ZORStateCommand* command);
};
