#pragma once
#include <string>
#include <vector>

#include "object/ZORNativeObject.h"
#include "object/ZORVar.h"

// A window of the application frame: its kind ("ZORAsmGraphAnd3DWindow" for
// the assembly windows, answered by IsAKindOf) and the navigation controllers
// it lists.
class ZOR_HOST_EXPORT ZORFrmWindow : public ZORImplements<ZORNativeObject> {
 public:
  explicit ZORFrmWindow(const std::string& kind);
  // The window's navigation controllers (borrowed), or null when it has no
  // list; an assembly window's ListControllers.
  const std::vector<ZORBaseUnknown*>* ListControllers() const;
  // Host side.
  void SetControllers(int count);
  void* BuiltInInterface(const char* ifaceName) override;
  static const char* ClassName() { return "ZORFrmWindow"; }

 protected:
  ~ZORFrmWindow() override;

 private:
  bool hasList_ = false;
  std::vector<ZORBaseUnknown*> controllers_;  // one reference each
};
using ZORFrmWindow_var = ZORVar<ZORFrmWindow>;

// The current layout of the frame: its windows in order.
class ZOR_HOST_EXPORT ZORFrmLayout {
 public:
  // The layout of the session (never null while a session is open).
  static ZORFrmLayout* GetCurrentLayout();
  // The windows (borrowed), in order.
  std::vector<ZORFrmWindow*> GetWindowList() const;
};
