// The measure cursors the command asks for. The kinds are handed to the
// module's measure cursors once they are linked here; until then the command
// keeps the kind it asked for and counts the resets.
#include "ZORSiLaMeasureInertiaCmd.h"

void ZORSiLaMeasureInertiaCmd::Cursor(int kind) { cursorKind_ = kind; }

void ZORSiLaMeasureInertiaCmd::ResetCursors() {
  cursorKind_ = -1;
  ++cursorResets_;
}
