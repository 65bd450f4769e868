#pragma once
#include "visu/ZORNotification.h"

// Announces that `child` was created under `father` (mode as given). Holds
// one reference to each (both may be null).
class ZOR_HOST_EXPORT ZORCreate : public ZORNotification {
public:
  ZORCreate(ZORBaseUnknown* child, ZORBaseUnknown* father, int mode = 0);

  ZORBaseUnknown* GetChild() const { return child_; }
  ZORBaseUnknown* GetFather() const { return father_; }
  int GetMode() const { return mode_; }

protected:
  ~ZORCreate() override;

private:
  ZORBaseUnknown* child_;
  ZORBaseUnknown* father_;
  int mode_;
};
