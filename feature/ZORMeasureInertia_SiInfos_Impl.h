#pragma once
#include "ZORQelRegistration.h"
#include "measure/ZORISiInfos.h"
#include "object/ZORBaseUnknown.h"

// Extension of "MEASURE_INERTIA" serving ZORISiInfos: the measure's name,
// its edition in the interactive inertia command, and the parameters its
// customization list chooses.
class ZORMeasureInertia_SiInfos_Impl : public ZORBaseUnknown {
  ZOR_QEL_DECLARE_CLASS(ZORMeasureInertia_SiInfos_Impl)
 public:
  ZORMeasureInertia_SiInfos_Impl() = default;

  ZORUnicodeString GetInfoName();
  ZORBaseUnknown* EditMeasure(void* unused);
  ZORListValZORBaseUnknown_var* GetInfoParameters();
  ZORBaseUnknown* GetInfoObject() { return nullptr; }

 protected:
  ~ZORMeasureInertia_SiInfos_Impl() override = default;
};
