#pragma once
#include "object/ZORNativeObject.h"

class ZORCommand;

// The command selector of an editor: which command is active.
class ZOR_HOST_EXPORT ZORCommandSelector : public ZORNativeObject {
public:
  ZORCommandSelector();
  // The active command (no reference added), or null (the default; set by
  // zhost::SetActivatedCommand).
  ZORCommand* GetActivatedCommand() const;

protected:
  ~ZORCommandSelector() override;

private:
  friend struct ZORFrameAccess;
  ZORCommand* active_ = nullptr; // holds a reference
};
