// The measure features of the command (the measure of the last measurement,
// the temporary measures, the edited measure). These operations are
// completed with the persistent side of the command; until then no measure
// is created, an edited measure is not read (the command opens in command
// mode) and the end of the command has no measure to keep or remove.
#include "ZORSiLaMeasureInertiaCmd.h"

ZORResult ZORSiLaMeasureInertiaCmd::LoadFromFeature(ZORISiMeasureInertia_var&) { return E_NOTIMPL; }

ZORResult ZORSiLaMeasureInertiaCmd::CreateOrUpdateInertiaFeature(ZORPathElement**, int, int) {
  return E_NOTIMPL;
}

ZORResult ZORSiLaMeasureInertiaCmd::WriteResultIntoFeature() { return E_NOTIMPL; }

void ZORSiLaMeasureInertiaCmd::ReleaseLastTemporaryFeature() {}

void ZORSiLaMeasureInertiaCmd::EndFeatures() {}

void ZORSiLaMeasureInertiaCmd::ConfirmMeasure(const ZORISiMeasureInertia_var& measure) {
  if (!measure) return;
  ZORISpecObject_var feature(measure);
  if (!!feature) temporaryMeasures_.RemoveValue(feature);
}
