#pragma once
#include "knowledge/ZORMox.h"
#include "object/ZORBaseUnknown.h"
#include "object/ZORHostExport.h"
#include "object/ZORResult.h"
#include "object/ZORVar.h"
#include "system/ZORLists.h"
#include "system/ZORUnicodeString.h"

using ZORListValZORBaseUnknown_var = ZORListVal<ZORBaseUnknown_var>;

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
  // A new list (owned by the caller) of the input parameters, a1 first.
  virtual ZORListValZORBaseUnknown_var* GetInputs() = 0;
  // The parameter the relation computes (borrowed), or null.
  virtual ZORBaseUnknown* GetOutput() = 0;
};
using ZORIMoxRelation_var = ZORVar<ZORIMoxRelation>;
