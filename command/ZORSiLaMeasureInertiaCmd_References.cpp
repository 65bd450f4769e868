// Reference geometry (axis, point, axis system) and the display of the
// principal axes and the bounding box in the viewer. These operations are
// completed with the reference picks; until then a pick of a reference only
// re-arms its agent and nothing is displayed.
#include "ZORSiLaMeasureInertiaCmd.h"
#include "command/ZORPathElementAgent.h"

void ZORSiLaMeasureInertiaCmd::RemoveDisplayedReps() {}

int ZORSiLaMeasureInertiaCmd::DisplayAxesAndBoundingBox() { return 0; }

ZORResult ZORSiLaMeasureInertiaCmd::ComputeMomentAboutAxis(double&) { return E_NOTIMPL; }

ZORResult ZORSiLaMeasureInertiaCmd::ComputeMatrixInAxisSystem() { return E_NOTIMPL; }

ZORResult ZORSiLaMeasureInertiaCmd::MeasureRelativeToAxis() { return E_NOTIMPL; }

ZORResult ZORSiLaMeasureInertiaCmd::MeasureRelativeToPoint() { return E_NOTIMPL; }

ZORResult ZORSiLaMeasureInertiaCmd::MeasureRelativeToAxisSystem() { return E_NOTIMPL; }

bool ZORSiLaMeasureInertiaCmd::OnAxisSystemSelection(void*) {
  Rearm(axisSystem_, true);
  return false;
}

bool ZORSiLaMeasureInertiaCmd::OnAxisSystemPreselection(void*) {
  Rearm(axisSystem_, false);
  return false;
}

bool ZORSiLaMeasureInertiaCmd::OnAxisSelection(void*) {
  Rearm(axis_, true);
  return false;
}

bool ZORSiLaMeasureInertiaCmd::OnAxisPreselection(void*) {
  Rearm(axis_, false);
  return false;
}

bool ZORSiLaMeasureInertiaCmd::OnPointSelection(void*) {
  Rearm(pt_, true);
  return false;
}

bool ZORSiLaMeasureInertiaCmd::OnPointPreselection(void*) {
  Rearm(pt_, false);
  return false;
}
