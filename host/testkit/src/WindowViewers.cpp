/*
 * Sets a window's viewer-present flag through an access struct, as the member isn't publicly
 * reachable; null is ignored.
 */
#include "zhost/WindowViewers.h"

#include "frame/ZORFrmWindow.h"

struct ZORWindowViewerAccess {
  static void Set(ZORFrmWindow* window, bool present) { window->viewerPresent_ = present; }
};

void zhost::SetWindowViewerPresent(ZORFrmWindow* window, bool present) {
  if (window) ZORWindowViewerAccess::Set(window, present);
}
