#pragma once
#include <string>

#include "object/ZORNativeObject.h"
#include "object/ZORVar.h"

// Key of one attribute of a feature, given by the key accessors of a start-up's
// key set for one attribute access. A key names its attribute; it is a counted
// object, and a new key carries one reference owned by the caller.
class ZOR_HOST_EXPORT ZORSpecAttrKey : public ZORImplements<ZORNativeObject> {
 public:
  static const char* ClassName() { return "ZORSpecAttrKey"; }
  explicit ZORSpecAttrKey(std::string name);
  const std::string& Name() const { return name_; }

 protected:
  ~ZORSpecAttrKey() override;
  void* BuiltInInterface(const char* ifaceName) override;

 private:
  std::string name_;
};
using ZORSpecAttrKey_var = ZORVar<ZORSpecAttrKey>;
