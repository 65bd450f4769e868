/*
 * Serves the window list of the current session and the controller list of each window. The layout
 * is one static object without data of its own: the windows live in the session's state, which
 * releases them when destroyed. Without a current session there is no layout and the list is
 * empty.
 */
#include "frame/ZORFrmLayout.h"

#include <cstring>

#include "frame/ZORFrameState.h"
#include "zhost/Session.h"

ZORFrmWindow::ZORFrmWindow(const std::string& kind) : ZORImplements(kind) {
  DeclareClassKind("ZORFrmWindow");
}

ZORFrmWindow::~ZORFrmWindow() {
  for (ZORBaseUnknown* c : controllers_) c->Release();
}

void* ZORFrmWindow::BuiltInInterface(const char* ifaceName) {
  if (std::strcmp(ifaceName, "ZORFrmWindow") == 0) return this;
  return ZORImplements::BuiltInInterface(ifaceName);
}

const std::vector<ZORBaseUnknown*>* ZORFrmWindow::ListControllers() const {
  return hasList_ ? &controllers_ : nullptr;
}

namespace {
class ZORNavigControllerObject : public ZORImplements<ZORNativeObject> {
 public:
  ZORNavigControllerObject() : ZORImplements("ZORNavigController") {}

 protected:
  ~ZORNavigControllerObject() override = default;
};
}  // namespace

// Replaces the controllers, releasing the old ones first. A negative count makes ListControllers
// return null, 0 gives an empty list, and 2 gives two new objects.
void ZORFrmWindow::SetControllers(int count) {
  for (ZORBaseUnknown* c : controllers_) c->Release();
  controllers_.clear();
  hasList_ = count >= 0;
  for (int i = 0; i < count; ++i) controllers_.push_back(new ZORNavigControllerObject());
}

ZORFrameState::~ZORFrameState() {
  for (ZORFrmWindow* w : windows) w->Release();
}

ZORFrmLayout* ZORFrmLayout::GetCurrentLayout() {
  static ZORFrmLayout layout;
  return zhost::Session::Current() ? &layout : nullptr;
}

// The vector is a copy but its pointers gain no reference, so they rely on the session's state.
std::vector<ZORFrmWindow*> ZORFrmLayout::GetWindowList() const {
  zhost::Session* session = zhost::Session::Current();
  if (!session) return {};
  return session->State<ZORFrameState>().windows;
}
