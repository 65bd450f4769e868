#pragma once
#include "frame/ZORFrmWindow.h"
#include "object/ZOREventSubscriber.h"
#include "object/ZORNativeObject.h"

class ZORDlgDocument;

// The layout of the application's windows: its windows in order, the current
// window, and the callback manager of the frame's events (an editor's
// UIACTIVEOBJECT_CHANGED is published on the current layout).
class ZOR_HOST_EXPORT ZORFrmLayout : public ZORNativeObject {
public:
  // The current layout of the session, or null (zhost::SetLayoutPresent).
  static ZORFrmLayout* GetCurrentLayout();
  // The application window (the main window), or null without one.
  static ZORDlgDocument* applicationWindow();

  // A copy of the window list, in order (both arguments are not read).
  ZORListPtrZORFrmWindow GetWindowList(int = 0, int = 0) const;
  // The current window, or null.
  ZORFrmWindow* GetCurrentWindow() const;

  // Registers `method` of `subscriber` for `event` published on this layout;
  // answers the id (ZOREventSubscriber::AddCallback). Null subscriber: 0.
  ZORCallback AddCallback(ZOREventSubscriber* subscriber, const char* event,
                          ZORSubscriberMethod method, void* data = nullptr);
  template <class T>
  ZORCallback AddCallback(T* subscriber, const char* event,
                          void (T::*method)(const char*, ZORBaseUnknown*, ZORBaseUnknown*, void*,
                                            ZORCallback),
                          void* data = nullptr) {
    return AddCallback(static_cast<ZOREventSubscriber*>(subscriber), event,
                       static_cast<ZORSubscriberMethod>(method), data);
  }
  // Removes the callback `id` of `subscriber` (an unknown id is ignored).
  void RemoveCallback(ZOREventSubscriber* subscriber, ZORCallback id);

protected:
  ZORFrmLayout();
  ~ZORFrmLayout() override;

private:
  friend struct ZORFrameAccess;
  std::vector<ZORFrmWindow*> windows_; // each holds the window's first reference
  ZORFrmWindow* current_ = nullptr;
  ZORFrmWindow* active_ = nullptr;
};
