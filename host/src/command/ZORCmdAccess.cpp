/*
 * Implements the named nodes that make up a chain of command accesses, with starters and
 * separators as its two concrete kinds. A node holds a reference on its successor and gives it up
 * when it is destroyed.
 */
#include "command/ZORCmdAccess.h"

ZORCmdAccess::ZORCmdAccess(const char* className, const char* name, int persistence)
    : ZORNativeObject(className), name_(name ? name : ""), persistence_(persistence) {
  DeclareClassKind("ZORCmdAccess");
  DeclareClassKind(className);
}

ZORCmdAccess::~ZORCmdAccess() {
  if (next_) next_->Release();
}

void ZORCmdAccess::SetNext(ZORCmdAccess* next) {
  // The new successor is referenced before the old one is released, so setting the same node again
  // cannot destroy it in between.
  if (next) next->AddRef();
  if (next_) next_->Release();
  next_ = next;
}

ZORCmdStarter::ZORCmdStarter(const char* name, int persistence)
    : ZORCmdAccess("ZORCmdStarter", name, persistence) {}
ZORCmdStarter::~ZORCmdStarter() = default;

ZORCmdSeparator::ZORCmdSeparator(const char* name, int persistence)
    : ZORCmdAccess("ZORCmdSeparator", name, persistence) {}
ZORCmdSeparator::~ZORCmdSeparator() = default;
