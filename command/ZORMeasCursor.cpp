/*
 * Turns measure cursor kinds into numeric viewer cursor ids and sets them on the 3-D viewers. The
 * two SetCursor functions reach the current viewer only, while ResetCursor walks the windows of
 * the layout, so a cursor left on a viewer that is no longer current is cleared as well.
 */
#include "ZORMeasCursor.h"

#include "dialog/ZORDlgDocument.h"
#include "frame/ZORFrmLayout.h"
#include "frame/ZORFrmWindow.h"
#include "visu/ZORViewer.h"
#include "visu/ZORVYXViewer.h"
#include "vyx/ZORVYXWindow.h"

namespace {

constexpr unsigned int kPlainCursor = 1;

// Viewer ids of kinds 0 to 12; kinds 13 to 45 take kind + 20.
constexpr unsigned int kFirstKinds[] = {16, 17, 20, 21, 22, 23, 24, 1, 15, 4, 18, 19, 1};
constexpr int kLastKind = 45;

// Position of each measurable kind 2..12 in the cursor sets (index: kind - 2).
constexpr int kPositionOfKind[] = {10, 4, 1, 3, 2, 0, 7, 6, 5, 8, 9};

} // namespace

void ResetCursor(unsigned int) {
  if (ZORFrmLayout* layout = ZORFrmLayout::GetCurrentLayout()) {
    ZORListPtrZORFrmWindow windows = layout->GetWindowList(0, 0);
    for (int i = 1; i <= windows.Size(); ++i) {
      ZORFrmWindow* window = windows[i];
      if (!window) continue;
      if (ZORViewer* viewer = window->GetViewer()) viewer->SetCursor(kPlainCursor);
    }
  }
  if (ZORDlgDocument* application = ZORFrmLayout::applicationWindow()) {
    ZORFrmWindow* active = application->MDIGetActive();
    // The kind test is what makes the cast below valid.
    if (active && active->IsAKindOf("ZORVYXWindow"))
      if (ZORVYXViewer* viewer = static_cast<ZORVYXWindow*>(active)->GetVYXViewer())
        viewer->SetCursor(kPlainCursor);
  }
  if (ZORViewer* viewer = ZORViewer::GetCurrentViewer()) viewer->SetCursor(kPlainCursor);
}

unsigned int SetCursor(ZORMeasCursorType kind) {
  const int k = static_cast<int>(kind);
  if (k < 0 || k > kLastKind) return kPlainCursor; // no cursor of its own
  // Kind 9 reads 4 from the table; kind 13 gives 33 and kind 45 gives 65.
  const unsigned int id = k <= 12 ? kFirstKinds[k] : static_cast<unsigned int>(k + 20);
  ZORViewer* viewer = ZORViewer::GetCurrentViewer();
  return viewer ? viewer->SetCursor(id) : kPlainCursor;
}

void SetCursor(ZORMeasurableName name, ZORSiMeasureType type, int flag) {
  const int n = static_cast<int>(name);
  const int t = static_cast<int>(type);
  if (n < 2 || n > 12 || (t != 0 && t != 1)) return;
  // Each base opens a run of eleven ids: 33 to 43, 44 to 54, 55 to 65. Name 4 with type 1 and flag
  // 1 has position 1, hence id 45.
  const unsigned int base = t == 0 ? 33 : (flag == 1 ? 44 : 55);
  if (ZORViewer* viewer = ZORViewer::GetCurrentViewer())
    viewer->SetCursor(base + static_cast<unsigned int>(kPositionOfKind[n - 2]));
}
