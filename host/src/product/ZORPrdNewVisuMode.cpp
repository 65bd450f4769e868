/*
 * Keeps the visualization mode in the open session's state, so it starts at 0 in each session and
 * both functions require a session.
 */
#include "product/ZORPrdNewVisuMode.h"

#include "zhost/ProductModes.h"
#include "zhost/Session.h"

namespace {
struct NewVisuModeState : zhost::SessionState {
  static constexpr const char* kName = "product.newVisuMode";
  int mode = 0;
};
} // namespace

int ZORPrdNewVisuMode() { return zhost::Session::Require().State<NewVisuModeState>().mode; }

namespace zhost {
void SetNewVisuMode(int mode) { Session::Require().State<NewVisuModeState>().mode = mode; }
} // namespace zhost
