/*
 * Turns the update state of a measure into 0 or E_FAIL before a rebuild. Both guards refuse null,
 * query the state, tell the deletion message of a broken measure and let Verdict settle the code.
 * They differ in the query they call and in how they pick that message.
 */
#include "ZORQelUpdateGuards.h"

#include "ZORMeasUpdateState.h"
#include "ZORQelMeasFeatServices.h"
#include "ZORQelMessages.h"
#include "dialog/ZORDlgNotify.h"
#include "frame/ZORApplicationFrame.h"
#include "measure/ZORSiMeasureTypeObject.h"

namespace {

constexpr const char* kInertiaCatalog = "ZORDlgMeasureInertiaDialog";
constexpr int kTypeBetween = 0;
constexpr int kTypeItem = 1;

void Tell(const char* catalog, const char* textKey) {
  ZORDialog* main = ZORApplicationFrame::GetFrame()->GetMainWindow();
  QEL_DlgNotify(main, catalog, "Information", textKey, ZORDlgNfyInformation);
}

// The verdict common to both guards, once the overall state is known; a
// broken measure has already been told its deletion message.
int Verdict(ZORMeasUpdateState overall, int quiet) {
  if (overall == ZORMeasBroken) return E_FAIL;
  // Reached only when the measure is not broken, so quiet never lets a broken one through. A
  // non-zero quiet skips the message as well as the refusal.
  if (overall == ZORMeasNoStamps && quiet == 0) {
    Tell(kInertiaCatalog, "MeasureUpdateNotPossible");
    return E_FAIL;
  }
  return 0;
}

} // namespace

int CheckInertiaMeasureBeforeUpdate(ZORISiMeasureInertia_var& measure, int quiet) {
  if (!measure) return E_FAIL;
  // The verdict reads overall alone; selection and axisSystem are there because the query needs
  // somewhere to write them.
  ZORMeasUpdateState overall = ZORMeasUpToDate;
  ZORMeasUpdateState selection = ZORMeasUpToDate;
  ZORMeasUpdateState axisSystem = ZORMeasUpToDate;
  ZORQelMeasFeatServices::CheckMeasureInertiaUpdateState(measure, overall, selection, axisSystem, 0);
  if (overall == ZORMeasBroken) Tell(kInertiaCatalog, "MeasureInertiaDelete");
  return Verdict(overall, quiet);
}

int CheckMeasureBeforeUpdate(ZORISiMeasure_var& measure, int quiet) {
  if (!measure) return E_FAIL;
  ZORMeasUpdateState overall = ZORMeasUpToDate;
  ZORMeasUpdateState selection = ZORMeasUpToDate;
  ZORMeasUpdateState axisSystem = ZORMeasUpToDate;
  ZORQelMeasFeatServices::CheckMeasureUpdateState(measure, overall, selection, axisSystem);
  if (overall == ZORMeasBroken) {
    ZORSiMeasureTypeObject* type = nullptr;
    measure->GetMeasureTypeObject(type, 0);
    if (type) {
      const int code = type->GetTypeCode();
      // The code is copied out first, as the type object must not be used after its release.
      type->Release();
      if (code == kTypeBetween) Tell("ZORDlgMeasureBtwnDialog", "MeasureBtwnDelete");
      else if (code == kTypeItem) Tell("ZORDlgMeasureEdgeDialog", "MeasureItemDelete");
    }
  }
  return Verdict(overall, quiet);
}
