#pragma once
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"
#include "system/ZORListsOfObjects.h"

// A measure list: a group of picked objects measured together. Its
// implementation's class is "List".
class ZOR_HOST_EXPORT ZORISiList : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORISiList)
public:
  // A new list of the members (one reference each), in the order added; the
  // caller deletes it. Never null.
  virtual ZORListValZORBaseUnknown_var* GetMembers() = 0;
};
using ZORISiList_var = ZORVar<ZORISiList>;
