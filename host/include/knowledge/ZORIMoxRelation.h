#pragma once
#include "knowledge/ZORMox.h"
#include "object/ZORBaseUnknown.h"
#include "object/ZORHostExport.h"
#include "object/ZORResult.h"
#include "object/ZORVar.h"
#include "system/ZORUnicodeString.h"

// A knowledge relation (a formula or a tie): it computes its output
// parameter from its input parameters while it is active.
class ZOR_HOST_EXPORT ZORIMoxRelation : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIMoxRelation)
public:
  virtual ZORUnicodeString GetName() = 0;
  virtual ZORMox::Boolean IsActive() = 0;
  // ZORMox::True activates the relation and evaluates it at once;
  // ZORMox::False stops it (the output keeps its value).
  virtual ZORResult Activate(ZORMox::Boolean active) = 0;
  // 1 when the last evaluation gave no finite result (the output was left
  // unchanged), else 0.
  virtual int IsBroken() = 0;
};
using ZORIMoxRelation_var = ZORVar<ZORIMoxRelation>;
