#pragma once
#include <vector>

#include "measure/ZORISiList.h"
#include "object/ZORNativeObject.h"

// A measure list of the stand-in (late type and class "List"): the objects
// it was given, each held by one reference, in the order given.
class ZOR_HOST_EXPORT ZORSiListObject : public ZORImplements<ZORNativeObject, ZORISiList> {
public:
  ZORSiListObject();
  // Adds a member (one reference); null is ignored.
  void AddMember(ZORBaseUnknown* member);
  ZORListValZORBaseUnknown_var* GetMembers() override;

private:
  ~ZORSiListObject() override;
  std::vector<ZORBaseUnknown*> members_;
};
