#pragma once
// Internals of the object model shared by the host's sources (not installed).
#include <string>
#include <utility>
#include <vector>

#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"

// Per-object host data, made on first need and destroyed with the object.
struct ZORExtensionSet {
  struct TieEntry {
    std::string iface;
    ZORTieBase* tie;
    // Set when a query was served this tie by a row without gates or
    // condition: the dictionary version and the late type (IsA) it was
    // resolved for. Until the dictionary changes, the same query gets the
    // same answer without resolving again.
    unsigned long plainVersion = ~0ul;
    const char* plainLateType = nullptr;
  };
  std::vector<std::pair<const ZORMetaClass*, ZORBaseUnknown*>> impls;  // in creation order
  std::vector<TieEntry> ties;                                         // in creation order
  std::vector<std::string> extraKinds;
  // The object's readable id in the session whose object area has the
  // generation `idGeneration` (0: none given).
  std::string sessionId;
  unsigned long idGeneration = 0;
};

// Friend of ZORBaseUnknown: the host's access to its private state.
struct ZORObjectModel {
  static ZORResult Query(ZORBaseUnknown* object, const char* ifaceName, void** out);
  static ZORExtensionSet& Ext(ZORBaseUnknown* object);
  static ZORExtensionSet* FindExt(ZORBaseUnknown* object) { return object->ext_; }
  static void DestroyExtensions(ZORBaseUnknown* object);
  static void Bind(ZORBaseUnknown* part, ZORBaseUnknown* extended) { part->extended_ = extended; }
  static void Delete(ZORBaseUnknown* object) { delete object; }
  static long Refs(ZORBaseUnknown* object) { return object->refs_; }
  static void* BuiltIn(ZORBaseUnknown* object, const char* name) {
    return object->BuiltInInterface(name);
  }
  static bool Dying(ZORBaseUnknown* object) { return object->dying_; }
  static ZORBaseUnknown*& LivePrev(ZORBaseUnknown* object) { return object->livePrev_; }
  static ZORBaseUnknown*& LiveNext(ZORBaseUnknown* object) { return object->liveNext_; }
  static bool& Counted(ZORBaseUnknown* object) { return object->counted_; }
};

// A counter that changes whenever the dictionary's answer to a query may
// change: a row added or removed, a late type declared, an implementation
// extending another late type. Queries keep what they resolved until then.
unsigned long ZORDictionaryVersion();
void ZORDictionaryChanged();

// The cached tie of `identity` for `ifaceName`, or null.
ZORTieBase* ZORCachedTie(ZORBaseUnknown* identity, const char* ifaceName);
// Live-object accounting of ZORBaseUnknown objects (class names are taken
// from the dynamic type when the counts are read).
void ZORCountUnknown(const ZORBaseUnknown* object, int delta);
// Session data of the object area about one object go with it.
void ZORForgetObjectInSession(const ZORBaseUnknown* identity);
// Event callbacks whose publisher is `identity` go with it.
void ZORForgetPublisher(const ZORBaseUnknown* identity);
// Injections that target `identity` go with it.
namespace zhost::detail {
void ForgetInjectionTarget(const void* identity);
}
