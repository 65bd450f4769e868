/*
 * Holds the activated command of an editor; the reference is released here and set by
 * zhost::SetActivatedCommand.
 */
#include "frame/ZORCommandSelector.h"

#include "command/ZORCommand.h"

ZORCommandSelector::ZORCommandSelector() : ZORNativeObject("ZORCommandSelector") {
  DeclareClassKind("ZORCommandSelector");
}

ZORCommandSelector::~ZORCommandSelector() {
  if (active_) active_->Release();
}

ZORCommand* ZORCommandSelector::GetActivatedCommand() const { return active_; }
