// The measure cursors the command shows while it waits for picks.
#include "ZORMeasCursor.h"
#include "ZORSiLaMeasureInertiaCmd.h"

void ZORSiLaMeasureInertiaCmd::Cursor(int kind) {
  cursorKind_ = kind;
  SetCursor(static_cast<ZORMeasCursorType>(kind));
}

void ZORSiLaMeasureInertiaCmd::ResetCursors() {
  cursorKind_ = -1;
  ++cursorResets_;
  ResetCursor(1);
}
