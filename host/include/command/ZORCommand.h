#pragma once
#include <string>
#include <vector>

#include "object/ZOREventSubscriber.h"

// Base of the host's commands (and of dialogs and windows, which are
// listening commands). A command is made with new; its first reference
// belongs to its life cycle: RequestDelayedDestruction gives it up at the
// next idle (zhost::RunIdle), after Cancel(null, null).
class ZOR_HOST_EXPORT ZORCommand : public ZOREventSubscriber {
public:
  explicit ZORCommand(const char* name = nullptr, ZORCommand* father = nullptr);

  const char* GetName() const { return name_.c_str(); }
  ZORCommand* GetFather() const { return father_; }

  // Queues the command for destruction at the next idle. A second request,
  // or a request on a command already destroyed, is ignored.
  void RequestDelayedDestruction();
  // True once the destruction was requested (and until it is done).
  bool IsDestructionPending() const { return pending_; }

  // Called before the delayed destruction (from and notification null) and
  // by the host when it cancels the command. Nothing by default.
  virtual void Cancel(ZORCommand* from, ZORBaseUnknown* notification);
  // Builds the command's graph; the command headers call it once the command
  // is made. Nothing by default (state commands override it).
  virtual void BuildGraph();

  // Callbacks of the command on a callback manager, and the destroyed state.
  using ZOREventSubscriber::RemoveCallback;
  // Removes the callback `id` that the command registered on `manager`.
  void RemoveCallback(ZORBaseUnknown* manager, ZORCallback id);
  // True once the command was destroyed (its first reference given up).
  bool IsDiscarded() const { return discarded_; }

protected:
  ~ZORCommand() override;
  // Gives up the first reference. Dialogs override it to take their subtree
  // with them. Called once, by the idle loop or by the owner of the command.
  virtual void Discard();
  bool IsClassKind(const char* name) const override;
  void DeclareClassKind(const char* name) { classKinds_.emplace_back(name); }

private:
  friend struct ZORCommandLifeCycle;
  std::string name_;
  ZORCommand* father_;
  bool pending_ = false;
  bool discarded_ = false;
  std::vector<std::string> classKinds_;
};

// Destroys the command at once: Cancel(null, null), then its first reference
// is given up. A null command or one already destroyed is ignored.
ZOR_HOST_EXPORT void ZORCommandDeletion(ZORCommand* command);
