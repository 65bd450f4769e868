#pragma once
#include "ZORQelRegistration.h"
#include "command/ZORCommandHeader.h"
#include "system/ZORString.h"

// The command header of the module's measure commands: ties a header
// identifier to a command class of a library and takes its texts from the
// module's header resource "ZORCmdMeasureHdr".
class ZORHeaderForCmdMeasure : public ZORCommandHeader {
  ZOR_QEL_DECLARE_CLASS(ZORHeaderForCmdMeasure)
public:
  ZORHeaderForCmdMeasure(const ZORString& id, const ZORString& library,
                         const ZORString& commandClass, void* argument = nullptr);

  // "ZORCmdMeasureHdr" at level 0 or below, else the host header's answer for level - 1.
  ZORString GetResourceFile(int level = 0) const override;
  // The framework of the class: "Brenvost".
  ZORString GetFrameworkName() const;

protected:
  ~ZORHeaderForCmdMeasure() override;
};
