#pragma once
#include <string>
#include <vector>

#include "object/ZORNativeObject.h"
#include "object/ZORVar.h"
#include "plx/ZORStreamer.h"

// A container of a graphical-representation file: a name (also its late
// type, so that "Q7_QEL" is extended by the rows of that type), an int state
// field, one streamer and named children (unique names, held with one
// reference each).
class ZOR_HOST_EXPORT ZORPLXContainer : public ZORNativeObject {
 public:
  explicit ZORPLXContainer(const std::string& name);
  const std::string& GetName() const { return name_; }
  int GetState() const { return state_; }
  void SetState(int state) { state_ = state; }
  // The child named `name`, made when missing (the existing one otherwise);
  // not owned by the caller. Null for an empty name.
  ZORPLXContainer* CreateChildContainer(const char* name);
  // The child named `name` (not owned by the caller), or null.
  ZORPLXContainer* GetChildContainer(const char* name);
  // The container's streamer (not owned by the caller).
  ZORStreamer* GetStreamer() { return &streamer_; }

  // Host side: the children in creation order.
  const std::vector<ZORPLXContainer*>& Children() const { return children_; }
  // Host side: appends `child` (its reference passes to this container); the
  // caller knows that no child has its name.
  void AdoptChild(ZORPLXContainer* child) { children_.push_back(child); }

protected:
  ~ZORPLXContainer() override;

 private:
  std::string name_;
  int state_ = 1;  // a new container is not in its saved state
  ZORStreamer streamer_;
  std::vector<ZORPLXContainer*> children_;
};
using ZORPLXContainer_var = ZORVar<ZORPLXContainer>;
