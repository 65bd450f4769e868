/*
 * Rebuilds selected measures even when they are current, by marking each one not up to date before
 * its update. A path is first resolved to a feature and handled alone; only when it designates no
 * feature is it tried as a container, whose measures are marked and updated one after another.
 * Errors raised by an update are flushed, so the remaining objects still get their turn.
 */
#include "ZORQelForceUpdateCmd.h"

#include <new>

#include "ZORQelMeasFeatServices.h"
#include "ZORQelMeasureUpdateSteps.h"
#include "ZORQelRegistration.h"
#include "object/ZORError.h"

ZOR_QEL_COMMAND("ZORQelForceUpdateCmd", &fctCreateZORQelForceUpdateCmd)

namespace Steps = ZORQelMeasureUpdateSteps;

ZORBaseUnknown* fctCreateZORQelForceUpdateCmd(void*) {
  try {
    return new ZORQelForceUpdateCmd();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

ZORQelForceUpdateCmd::ZORQelForceUpdateCmd() : ZORQelMeasureElementCmd("ZORQelForceUpdateCmd") {}

ZORQelForceUpdateCmd::~ZORQelForceUpdateCmd() = default;

ZORString ZORQelForceUpdateCmd::GetResourceFilename(int level) {
  if (level <= 0) return ZORString("ZORQelForceUpdateCmd");
  return ZORQelMeasureElementCmd::GetResourceFilename(level - 1);
}

bool ZORQelForceUpdateCmd::UpdateElement(ZORBaseUnknown* element) {
  if (!element) return true;
  ZORISpecObject_var feature = Steps::FindFeature(element);
  if (!!feature) {
    try {
      // The mark must come before the update, or a measure that is already current would not count
      // as needing one.
      ZORQelMeasFeatServices::SetMeasureNotUptodate(feature);
      ZORISiMeasure_var generic(feature);
      ZORISiMeasureInertia_var inertia(feature);
      if (!!generic) {
        if (Steps::GuardPasses(generic, 0)) Steps::Update(feature, false);
        // Runs whether or not the guard let the update through, so the colour follows the state
        // actually read.
        const ZORMeasUpdateState state = Steps::RefreshStamps(generic);
        Steps::Colour(generic, state);
        Steps::Redraw(feature);
      } else if (!!inertia) {
        if (Steps::GuardPasses(inertia, 0)) Steps::Update(feature, true);
        Steps::RefreshStamps(inertia);
        Steps::Redraw(feature);
      } else {
        // A feature that is no measure is still updated and ends the call, so no container is
        // looked for.
        Steps::Update(feature, false);
      }
    } catch (ZORError& error) {
      error.Flush();
    }
    return true;
  }

  ZORIContainer_var container = Steps::FindContainer(element);
  if (!container) return true;
  ZORListValZORISpecObject_var measures;
  Steps::ListMeasures(container, measures);
  for (int i = 1; i <= measures.Size(); ++i) {
    ZORISpecObject_var member = measures[i];
    ZORQelMeasFeatServices::SetMeasureNotUptodate(member);
    // One try per member: a measure whose update fails is passed over and the loop goes on.
    try {
      ZORISiMeasure_var generic(member);
      ZORISiMeasureInertia_var inertia(member);
      if (!!generic) {
        if (Steps::GuardPasses(generic, 1)) Steps::Update(member, false);
      } else if (!!inertia) {
        if (Steps::GuardPasses(inertia, 1)) Steps::Update(member, false);
      } else {
        Steps::Update(member, false);
      }
    } catch (ZORError& error) {
      error.Flush();
    }
  }
  return true;
}
