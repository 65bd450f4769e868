#pragma once
#include "object/ZORHostExport.h"
#include "object/ZORResult.h"

// The measure-settings controller: the user's measure options of the session.
class ZOR_HOST_EXPORT ZORQELMeasureSettingCtrl {
public:
  // The "measure only shown elements" option: 1 on, 0 off (the default).
  // Answers 0.
  ZORResult GetOnlyShownElements(unsigned char& value) const;
};
