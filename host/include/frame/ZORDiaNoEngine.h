#pragma once
#include "object/ZORNativeObject.h"

// The undo engine switch of an editor.
class ZOR_HOST_EXPORT ZORDiaNoEngine : public ZORNativeObject {
public:
  ZORDiaNoEngine();
  // 1 makes the undo engine available, 0 unavailable. Logged ("frame",
  // "SetAvailability"; detail "1" or "0").
  void SetAvailability(int available);
  int GetAvailability() const { return available_; }

protected:
  ~ZORDiaNoEngine() override;

private:
  int available_ = 1;
};
