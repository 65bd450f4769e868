#pragma once
#include <vector>

#include "object/ZORHostExport.h"

class ZORDialogAgent;
class ZORPathElement;
class ZORStateCommand;

// The user's events in the 3-D view and the document tree, delivered to
// the dialog engine of the running state command (the newest one whose graph
// is started and which is neither pending destruction nor destroyed).
//
// Target: the first path agent of the current state, in addition order,
// whose type list accepts the leaf of the (first) path (an agent without a
// list accepts every path); otherwise the state's indication agent. Empty
// space goes to the indication agent. Each event then evaluates the
// command's transitions once. Without a target nothing happens.
//
// Modifier bits: 4 is the add-to-selection key.
namespace zhost::Ui {

// Preselection of `path` (the pointer is not kept; the agent holds the path):
// the agent's value and list become [path], its valuation state 2, its
// modifier `modifier`, and it is marked last modified. The output is not set.
ZOR_HOST_EXPORT void Hover(ZORPathElement* path, int modifier = 0);
// Preselection of empty space: the indication agent, valuation state 1.
ZOR_HOST_EXPORT void HoverNothing();
// End of the preselection: the agent last preselected (when it is in the
// current state; else the indication agent) loses its value, valuation
// state 1, marked last modified.
ZOR_HOST_EXPORT void Unhover();
// Pick of `paths`: the target's output is set, its list holds the paths (one
// per leaf, in order of first appearance), its modifier is `modifier`. It is
// not marked last modified.
ZOR_HOST_EXPORT void Pick(const std::vector<ZORPathElement*>& paths, int modifier = 0);
// Click in empty space: the indication agent's output is set.
ZOR_HOST_EXPORT void ClickNothing();
// Selection in the tree: the current editor's CSO becomes `paths`, then they
// are delivered as a pick with modifier 0 (no preselection comes before).
ZOR_HOST_EXPORT void SelectInTree(const std::vector<ZORPathElement*>& paths);

// The command that gets the events, or null.
ZOR_HOST_EXPORT ZORStateCommand* RunningStateCommand();
// The agent named `name` among the states of `command` (borrowed), or null.
ZOR_HOST_EXPORT ZORDialogAgent* FindAgent(ZORStateCommand* command, const char* name);

} // namespace zhost::Ui
