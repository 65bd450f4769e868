#pragma once
#include "ZORQelInertiaExport.h"
#include "ZORQelMeasureElementCmd.h"

// Moves the selected generic measures to the modeler level of the running
// software and rebuilds them; every selected measure is first marked not up
// to date. Measure containers are not handled.
class ZOR_QEL_EXPORT ZORQelUpgradeCmd : public ZORQelMeasureElementCmd {
public:
  ZORQelUpgradeCmd();

  // Always true.
  bool UpdateElement(ZORBaseUnknown* element) override;
  // "ZORQelUpgradeCmd" at level 0 or below, else the base answer for level - 1.
  ZORString GetResourceFilename(int level) override;

protected:
  ~ZORQelUpgradeCmd() override;
};

// Creation function of the command row "ZORQelUpgradeCmd" (the argument is not read).
ZOR_QEL_EXPORT ZORBaseUnknown* fctCreateZORQelUpgradeCmd(void* argument);
