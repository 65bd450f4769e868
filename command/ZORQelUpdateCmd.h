#pragma once
#include "ZORQelInertiaExport.h"
#include "ZORQelMeasureElementCmd.h"

// Brings the selected measures, and the measures of selected measure
// containers, up to date once their guards let them, then refreshes their
// stamps, colour and tree node. An error of the host while a selected
// measure is rebuilt is told to the user ("MeasureUpdateError").
class ZOR_QEL_EXPORT ZORQelUpdateCmd : public ZORQelMeasureElementCmd {
public:
  ZORQelUpdateCmd();

  // Always true.
  bool UpdateElement(ZORBaseUnknown* element) override;
  // "ZORQelUpdateCmd" at level 0 or below, else the base answer for level - 1.
  ZORString GetResourceFilename(int level) override;

protected:
  ~ZORQelUpdateCmd() override;
};

// Creation function of the command row "ZORQelUpdateCmd" (the argument is not read).
ZOR_QEL_EXPORT ZORBaseUnknown* fctCreateZORQelUpdateCmd(void* argument);
