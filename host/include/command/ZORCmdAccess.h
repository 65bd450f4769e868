#pragma once
#include <string>

#include "object/ZORNativeObject.h"

// An entry of a menu chain (contextual menus): a starter of a command header
// or a separator. Entries are made with new (the creator owns the first
// reference) and chained with SetNext, which holds one reference on the next
// entry and releases the one it replaces.
class ZOR_HOST_EXPORT ZORCmdAccess : public ZORNativeObject {
public:
  const char* GetName() const { return name_.c_str(); }
  int GetPersistence() const { return persistence_; }
  void SetNext(ZORCmdAccess* next);
  ZORCmdAccess* GetNext() const { return next_; }

protected:
  ZORCmdAccess(const char* className, const char* name, int persistence);
  ~ZORCmdAccess() override;

private:
  std::string name_;
  int persistence_;
  ZORCmdAccess* next_ = nullptr;
};

// Starts the command of the header with identifier `name`.
class ZOR_HOST_EXPORT ZORCmdStarter : public ZORCmdAccess {
public:
  ZORCmdStarter(const char* name, int persistence);

protected:
  ~ZORCmdStarter() override;
};

// A separator line of a menu.
class ZOR_HOST_EXPORT ZORCmdSeparator : public ZORCmdAccess {
public:
  ZORCmdSeparator(const char* name, int persistence);

protected:
  ~ZORCmdSeparator() override;
};
