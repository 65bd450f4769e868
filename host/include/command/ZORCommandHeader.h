#pragma once
#include <string>

#include "object/ZORBaseUnknown.h"
#include "object/ZORMetaClass.h"
#include "system/ZORString.h"

// A command header: the identifier, library and command class under which a
// command is started from menus and by other commands. A new header joins
// the session's header list (a duplicate identifier is still listed), which
// holds its first reference until the session closes. Every operation that
// changes the header, and StartCommand, is logged ("command", operation, the
// header's id "header:<identifier>").
class ZOR_HOST_EXPORT ZORCommandHeader : public virtual ZORBaseUnknown {
public:
  // The last argument is not read.
  ZORCommandHeader(const char* id, const char* library, const char* commandClass,
                   void* argument = nullptr, int = 1);

  // The number of headers of the session (the argument is not read).
  static int GetHeaderCount(int = 0);
  // The header at 0-based `index`, or null outside the list.
  static ZORCommandHeader* GetHeaderFromList(int index);
  // The first header with identifier `id`, or null (the last argument is not read).
  static ZORCommandHeader* GetHeaderFromList(const ZORString& id, int = 1);

  ZORString GetClass() const { return commandClass_; } // the command class
  ZORString GetName() const { return library_; }       // the library
  ZORString GetID() const { return id_; }              // the identifier

  // Available by default. While locked unavailable, BecomeAvailable does
  // nothing; SetLockUnavailable(0) unlocks and makes it available,
  // SetLockUnavailable(1) locks it unavailable.
  int IsAvailable() const { return available_ ? 1 : 0; }
  void BecomeAvailable();
  void BecomeUnavailable();
  void SetLockUnavailable(int lock);
  // The argument handed to the command at its start (not owned).
  void SetArgument(void* argument);
  void* GetArgument() const { return argument_; }

  // Starts the command: the command row named GetClass() is called with the
  // current argument, then the command's BuildGraph runs. Answers the
  // command (no reference for the caller: a ZORCommand's first reference is
  // given up by its delayed destruction; any other object is held by the
  // session until it closes), or null when there is no such row. Injection
  // points "header.startCommand" (target: the header; Null or Fail: no
  // command made) and "command.create" (target: the class name; Null or
  // Fail: the creation is not called).
  ZORBaseUnknown* StartCommand();

  // Object model and resources of header classes.
  // Metaclass of the class (the base metaclass of a module's header classes).
  static ZORMetaClass* MetaObject();
  // The resource catalog of the header's texts: "" at every level (the
  // host's headers have none). A header class of a module answers its own
  // at level 0 and its base's answer for level - 1 above.
  virtual ZORString GetResourceFile(int level = 0) const;

protected:
  ~ZORCommandHeader() override;

private:
  void Log(const char* operation, const std::string& detail = "");
  ZORString id_, library_, commandClass_;
  void* argument_;
  bool available_ = true;
  bool locked_ = false;
};
