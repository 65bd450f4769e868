#pragma once
#include "object/ZORNativeObject.h"
#include "object/ZORVar.h"

// A viewpoint of the visualisation: what a viewer looks from. Made with new;
// the creator owns the first reference.
class ZOR_HOST_EXPORT ZORViewpoint : public ZORNativeObject {
public:
  ZORViewpoint();

protected:
  ~ZORViewpoint() override;
};
using ZORViewpoint_var = ZORVar<ZORViewpoint>;
