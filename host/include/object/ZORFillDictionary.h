#pragma once
#include "object/ZORHostExport.h"

class ZORBaseUnknown;
class ZORMetaClass;

// Interface factory: called with the extended object, answers the interface
// object (tie) bound to it, without an extra reference (the host adds the
// reference it hands out). The module exports each one as
// extern "C" CreateTIE<Interface><Class>.
using ZORTieFactory = ZORBaseUnknown* (*)(ZORBaseUnknown* extended);
// Condition of a row: asked at every QueryInterface of the row's interface on
// its late type; false answers E_NOINTERFACE, even when a tie is cached.
using ZORDictionaryCondition = bool (*)();
// Creation function of a command row: builds the command with the given
// argument (may be null); the caller owns the first reference.
using ZORCommandCreator = ZORBaseUnknown* (*)(void* argument);

// Row level: every module row is regular (1). The stand-in's default rows
// (level 0) serve an interface on "ZORFeature" or "ZORBaseUnknown" until a
// regular row for the same interface on the same or a more specific late
// type overrides them.
inline constexpr int ZORDefaultRowLevel = 0;
inline constexpr int ZORRegularRowLevel = 1;

// One row of the extension dictionary, registered by its construction (a file
// static built by a static initialiser) and removed by its destruction (when
// the library that holds it is unloaded). A duplicate row is ignored (and its
// destruction removes nothing):
//  - interface row: same implementation class and interface;
//  - conditional row: same late type and interface;
//  - command row: same command name.
// Rows with a null name, metaclass, factory or creation function are ignored.
class ZOR_HOST_EXPORT ZORFillDictionary {
 public:
  // Interface row: `iface` is served on every late type of `impl` (and on
  // objects of class `impl` itself for kind 1), built by `factory`.
  ZORFillDictionary(const ZORMetaClass* impl, const ZORMetaClass* iface, ZORTieFactory factory,
                    ZORDictionaryCondition condition = nullptr, int level = ZORRegularRowLevel);
  // Conditional row: the interface named `ifaceName` is served on `lateType`
  // only when `condition` answers true. `factory` is not used (pass null).
  ZORFillDictionary(const char* lateType, const char* ifaceName, ZORTieFactory factory,
                    ZORDictionaryCondition condition);
  // Command row: the command `commandName` is started with `creator`.
  ZORFillDictionary(const char* commandName, ZORCommandCreator creator);
  ~ZORFillDictionary();
  ZORFillDictionary(const ZORFillDictionary&) = delete;
  ZORFillDictionary& operator=(const ZORFillDictionary&) = delete;

 private:
  long row_;  // id of the row registered, 0 when ignored
};

// Creation function of the command named `commandName`, or null.
ZOR_HOST_EXPORT ZORCommandCreator ZORFindCommand(const char* commandName);
