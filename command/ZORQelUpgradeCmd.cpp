/*
 * Brings one selected element at a time to the running level. UpdateElement finds the measure
 * feature, marks it not up to date, and hands a generic measure that passes its guard to Upgrade,
 * which rewrites the stored configuration and then rebuilds.
 */
#include "ZORQelUpgradeCmd.h"

#include <memory>
#include <new>

#include "ZORQelMeasFeatServices.h"
#include "ZORQelMeasureUpdateSteps.h"
#include "ZORQelRegistration.h"
#include "feature/ZORMfAlgoConfigServices.h"
#include "object/ZORError.h"

ZOR_QEL_COMMAND("ZORQelUpgradeCmd", &fctCreateZORQelUpgradeCmd)

namespace Steps = ZORQelMeasureUpdateSteps;

namespace {

struct ReleaseConfiguration {
  void operator()(ZORMfAlgoConfiguration* cfg) const {
    if (cfg) cfg->Release();
  }
};

// Raises the stored configuration of the generic measure to the running
// level and rebuilds it; nothing for a measure that stores none.
void Upgrade(ZORISpecObject_var& feature) {
  ZORMfAlgoConfiguration* raw = nullptr;
  int flag = 0;
  const ZORResult rc = ZORMfAlgoConfigServices::GetConfiguration(feature, raw, flag);
  // Takes ownership before rc is tested, so a configuration handed out together with a failure
  // code is released too.
  std::unique_ptr<ZORMfAlgoConfiguration, ReleaseConfiguration> cfg(raw);
  if (ZOR_FAILED(rc) || !cfg) return;
  ForceWTQLevelInSoftwareConfiguration(cfg.get(), GetHNKWTQLevel());
  // The rebuild depends on the new configuration being accepted; otherwise the measure is left as
  // marked, not up to date.
  if (ZOR_SUCCEEDED(ZORMfAlgoConfigServices::ForceNewConfiguration(feature, cfg.get())))
    Steps::Update(feature, false);
}

} // namespace

ZORBaseUnknown* fctCreateZORQelUpgradeCmd(void*) {
  try {
    return new ZORQelUpgradeCmd();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

ZORQelUpgradeCmd::ZORQelUpgradeCmd() : ZORQelMeasureElementCmd("ZORQelUpgradeCmd") {}

ZORQelUpgradeCmd::~ZORQelUpgradeCmd() = default;

ZORString ZORQelUpgradeCmd::GetResourceFilename(int level) {
  if (level <= 0) return ZORString("ZORQelUpgradeCmd");
  return ZORQelMeasureElementCmd::GetResourceFilename(level - 1);
}

bool ZORQelUpgradeCmd::UpdateElement(ZORBaseUnknown* element) {
  if (!element) return true;
  ZORISpecObject_var feature = Steps::FindFeature(element);
  if (!feature) return true; // containers are not upgraded
  try {
    // Marking comes before the guard, so a refused measure, or one that is not generic, is still
    // left marked.
    ZORQelMeasFeatServices::SetMeasureNotUptodate(feature);
    ZORISiMeasure_var generic(feature);
    if (!!generic && Steps::GuardPasses(generic, 0)) Upgrade(feature);
  } catch (ZORError& error) {
    // The error stops here and the answer stays true; a mark already set is not taken back.
    error.Flush();
  }
  return true;
}
