/*
 * Brings selected measures up to date, without marking them first as the forced update does. A
 * path that designates a measure is handled alone and an error is shown to the user; any other
 * path is tried as a container, whose measures go through the same steps with the quiet flag set.
 * Update errors are absorbed either way and the element answers true, so the rest of the selection
 * is still processed.
 */
#include "ZORQelUpdateCmd.h"

#include <new>

#include "ZORQelMeasFeatServices.h"
#include "ZORQelMeasureUpdateSteps.h"
#include "ZORQelMessages.h"
#include "ZORQelRegistration.h"
#include "dialog/ZORDlgNotify.h"
#include "object/ZORError.h"

ZOR_QEL_COMMAND("ZORQelUpdateCmd", &fctCreateZORQelUpdateCmd)

namespace Steps = ZORQelMeasureUpdateSteps;

namespace {

// Guard, preparation and update, then stamps, colour and tree node of one
// measure (generic or inertia); anything else is only updated.
void UpdateMeasure(ZORISpecObject_var& feature, int quiet) {
  ZORISiMeasure_var generic(feature);
  ZORISiMeasureInertia_var inertia(feature);
  if (!!generic) {
    if (Steps::GuardPasses(generic, quiet)) Steps::Update(feature, true);
    // Also reached when the guard refuses, so the colour shows the state read now.
    const ZORMeasUpdateState state = Steps::RefreshStamps(generic);
    Steps::Colour(generic, state);
    Steps::Redraw(feature);
  } else if (!!inertia) {
    if (Steps::GuardPasses(inertia, quiet)) Steps::Update(feature, true);
    Steps::RefreshStamps(inertia);
    Steps::Redraw(feature);
  } else {
    // UpdateElement sends single features here only if they are measures, so this serves container
    // members whose implementation kind matches but which answer neither interface.
    Steps::Update(feature, false);
  }
}

bool IsMeasure(ZORISpecObject_var& feature) {
  ZORISiMeasure_var generic(feature);
  ZORISiMeasureInertia_var inertia(feature);
  return !!generic || !!inertia;
}

} // namespace

ZORBaseUnknown* fctCreateZORQelUpdateCmd(void*) {
  try {
    return new ZORQelUpdateCmd();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

ZORQelUpdateCmd::ZORQelUpdateCmd() : ZORQelMeasureElementCmd("ZORQelUpdateCmd") {}

ZORQelUpdateCmd::~ZORQelUpdateCmd() = default;

ZORString ZORQelUpdateCmd::GetResourceFilename(int level) {
  if (level <= 0) return ZORString("ZORQelUpdateCmd");
  return ZORQelMeasureElementCmd::GetResourceFilename(level - 1);
}

bool ZORQelUpdateCmd::UpdateElement(ZORBaseUnknown* element) {
  if (!element) return true;
  ZORISpecObject_var feature = Steps::FindFeature(element);
  // A feature that is no measure falls through to the container search, whereas the forced update
  // would update it and stop.
  if (!!feature && IsMeasure(feature)) {
    try {
      UpdateMeasure(feature, 0);
    } catch (ZORError& error) {
      error.Flush();
      QEL_DlgNotify("ZORDlgMeasureEdgeDialog", "Information", "MeasureUpdateError",
                    ZORDlgNfyWarning);
    }
    return true;
  }

  ZORIContainer_var container = Steps::FindContainer(element);
  if (!container) return true;
  ZORListValZORISpecObject_var measures;
  Steps::ListMeasures(container, measures);
  // The handles were collected before the first update, so a change to the container's members
  // during the loop does not disturb it.
  for (int i = 1; i <= measures.Size(); ++i) {
    ZORISpecObject_var member = measures[i];
    try {
      UpdateMeasure(member, 1);
    } catch (ZORError& error) {
      error.Flush();
    }
  }
  return true;
}
