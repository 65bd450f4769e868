/*
 * Gives access to the application frame and main window kept in the session's FrameState. The
 * frame is made on first request and owned by that state, so callers must not delete it.
 */
#include "frame/ZORApplicationFrame.h"

#include "dialog/ZORDlgDocument.h"
#include "frame/ZORFrameAccess.h"
#include "frame/ZORFrameState.h"

ZORApplicationFrame* ZORApplicationFrame::GetFrame() {
  zorhost::FrameState& state = zorhost::Frame();
  if (!state.frame) state.frame.reset(ZORFrameAccess::NewFrame());
  return state.frame.get();
}

ZORDialog* ZORApplicationFrame::GetMainWindow() const {
  if (!zorhost::Frame().mainWindowPresent) return nullptr;
  return zorhost::MainWindow();
}

void ZORApplicationFrame::SetBusyCursor() { ++zorhost::Frame().busyCursor; }
