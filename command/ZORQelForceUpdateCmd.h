#pragma once
#include "ZORQelInertiaExport.h"
#include "ZORQelMeasureElementCmd.h"

// Brings the selected measures up to date whatever their state: each is
// first marked not up to date, then rebuilt once its guard lets it; the
// measures of a selected measure container are marked and rebuilt too.
class ZOR_QEL_EXPORT ZORQelForceUpdateCmd : public ZORQelMeasureElementCmd {
public:
  ZORQelForceUpdateCmd();

  // Always true.
  bool UpdateElement(ZORBaseUnknown* element) override;
  // "ZORQelForceUpdateCmd" at level 0 or below, else the base answer for level - 1.
  ZORString GetResourceFilename(int level) override;

protected:
  ~ZORQelForceUpdateCmd() override;
};

// Creation function of the command row "ZORQelForceUpdateCmd" (the argument is not read).
ZOR_QEL_EXPORT ZORBaseUnknown* fctCreateZORQelForceUpdateCmd(void* argument);
