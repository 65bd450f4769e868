// The extension dictionary: interface, conditional and command rows, and the
// QueryInterface that serves them.
#include <atomic>
#include <cstring>
#include <unordered_map>
#include <string>
#include <vector>

#include "object/ObjectModel.h"
#include "object/ZORFillDictionary.h"
#include "object/ZORMetaClass.h"
#include "zhost/Objects.h"

namespace {

// One record for three kinds of row. Interface rows use impl, iface, factory, condition and level;
// conditional rows use lateType, iface and condition; command rows use command and creator.
struct Row {
  long id = 0;
  zhost::DictionaryRow::Type type = zhost::DictionaryRow::Type::Interface;
  const ZORMetaClass* impl = nullptr;
  std::string iface;
  std::string lateType;  // conditional rows
  ZORTieFactory factory = nullptr;
  ZORDictionaryCondition condition = nullptr;
  int level = ZORRegularRowLevel;
  std::string command;
  ZORCommandCreator creator = nullptr;
};

// Process lifetime (see ZORMetaClass.cpp).
std::vector<Row>& Rows() {
  static auto* rows = new std::vector<Row>;
  return *rows;
}

long Add(Row row) {
  static long nextId = 0;
  // Ids start at 1 and are not reused, so 0 can mean that a ZORFillDictionary added no row.
  row.id = ++nextId;
  Rows().push_back(std::move(row));
  ZORDictionaryChanged();
  return Rows().back().id;
}

// Counts up from 0, while caches start at ~0ul and so match no version before they are first
// filled.
std::atomic<unsigned long> dictionaryVersion{0};

using Type = zhost::DictionaryRow::Type;

// The interface row serving `iface` on late type `lateType`: regular rows
// first, then default rows, each in registration order.
const Row* FindInterfaceRow(const std::string& lateType, const char* iface) {
  // Two passes over the rows, so a regular row wins over a default row even when the default one
  // was registered earlier.
  for (int level : {ZORRegularRowLevel, ZORDefaultRowLevel})
    for (const Row& row : Rows())
      if (row.type == Type::Interface && row.level == level && row.iface == iface &&
          row.impl->Extends(lateType.c_str()))
        return &row;
  return nullptr;
}

// The row serving `iface` on objects of class `meta` itself (stand-alone classes).
const Row* FindClassRow(const ZORMetaClass* meta, const char* iface) {
  // Level plays no part here: the constructor admits one interface row per class and interface.
  for (const Row& row : Rows())
    if (row.type == Type::Interface && row.impl == meta && row.iface == iface) return &row;
  return nullptr;
}

ZORDictionaryCondition FindConditional(const std::string& lateType, const char* iface) {
  for (const Row& row : Rows())
    if (row.type == Type::Conditional && row.lateType == lateType && row.iface == iface)
      return row.condition;
  return nullptr;
}

// Expects an identity, since ties are filed there. The factory's result is not used: it has to
// file its tie through Tie_Construct, and the second look-up finds it. If it filed none, the query
// ends in E_NOINTERFACE.
ZORResult Serve(ZORBaseUnknown* object, ZORTieFactory factory, const char* iface, void** out) {
  ZORTieBase* tie = ZORCachedTie(object, iface);
  if (!tie && factory) {
    factory(object);
    tie = ZORCachedTie(object, iface);
  }
  if (!tie) return E_NOINTERFACE;
  // The reference is taken on the object and not on the tie, because the tie lives until the
  // object's extensions are destroyed.
  object->AddRef();
  *out = tie->InterfacePointer();
  return S_OK;
}

// What the dictionary holds for one interface on objects of one class and
// late type, in the order a query meets it: the gates of the conditional
// rows met before the serving row (each must answer true), then the row.
struct Resolution {
  std::vector<ZORDictionaryCondition> gates;
  bool found = false;
  ZORDictionaryCondition condition = nullptr;
  ZORTieFactory factory = nullptr;
};

// Rows of the object's own classes come first and meet no gates. Then the late types are tried
// from the object's own type upwards, gathering gates on the way. With a chain of B then A, a
// conditional row on B also guards a row found on A, but one on A is not asked when B already has
// a row.
Resolution Resolve(const ZORMetaClass* objectMeta, const char* lateType, const char* iface) {
  Resolution r;
  for (const ZORMetaClass* meta = objectMeta; meta; meta = meta->GetBase()) {
    // Other kinds of class are reached through the late types they extend, in the second loop.
    if (meta->GetKind() != ZORImplementation) continue;
    if (const Row* row = FindClassRow(meta, iface)) {
      r.found = true;
      r.condition = row->condition;
      r.factory = row->factory;
      return r;
    }
  }
  for (const std::string& type : ZORKindChain(lateType)) {
    // Taken before the row of the same type is looked for, so a conditional row also guards a row
    // on its own late type.
    if (ZORDictionaryCondition gate = FindConditional(type, iface)) r.gates.push_back(gate);
    if (const Row* row = FindInterfaceRow(type, iface)) {
      r.found = true;
      r.condition = row->condition;
      r.factory = row->factory;
      return r;
    }
  }
  return r;
}

// The resolution for (class, late type, interface), kept per thread until
// the dictionary changes: a query is then a look-up instead of scans of
// every row for each late type of the chain.
struct ResolutionCache {
  // Holds failed resolutions too, so an interface that is not served costs the scan only once per
  // version.
  std::unordered_map<std::string, Resolution> resolutions;
  unsigned long version = ~0ul;
  std::string key;
};

// This thread's cache, found once per query: each use of a thread-local
// object would look its address up again.
[[gnu::noinline]] ResolutionCache& ThreadResolutionCache() {
  thread_local ResolutionCache cache;
  return cache;
}

// The reference is good until this thread's cache is next cleared, which a dictionary change
// brings about at the next call; a caller that runs foreign code has to copy the result.
const Resolution& CachedResolution(const ZORMetaClass* meta, const char* lateType,
                                   const char* iface) {
  ResolutionCache& cache = ThreadResolutionCache();
  const unsigned long now = ZORDictionaryVersion();
  if (cache.version != now) {
    cache.resolutions.clear();
    cache.version = now;
  }
  std::string& key = cache.key;
  // The key is the bytes of the class pointer, the late type, a zero byte and the interface.
  // Without the zero byte, type "AB" with interface "C" and type "A" with interface "BC" would
  // share an entry.
  key.assign(reinterpret_cast<const char*>(&meta), sizeof meta);
  key.append(lateType ? lateType : "").push_back('\0');
  key.append(iface);
  auto it = cache.resolutions.find(key);
  if (it == cache.resolutions.end())
    it = cache.resolutions.emplace(key, Resolve(meta, lateType, iface)).first;
  return it->second;
}

}  // namespace

unsigned long ZORDictionaryVersion() { return dictionaryVersion.load(std::memory_order_acquire); }
void ZORDictionaryChanged() { dictionaryVersion.fetch_add(1, std::memory_order_acq_rel); }

bool ZORIsHidden(ZORBaseUnknown* identity, const char* iface);

// Expects an identity, a name that is not null and *out already cleared, as QueryInterface
// arranges. Cheaper answers come first: the object itself, a built-in interface, a tie stamped for
// this version, and last the resolved dictionary rows.
ZORResult ZORObjectModel::Query(ZORBaseUnknown* object, const char* iface, void** out) {
  // Tested ahead of the hidden list, so hiding an interface cannot take away the object's
  // identity.
  if (std::strcmp(iface, "ZORBaseUnknown") == 0) {
    object->AddRef();
    *out = object;
    return S_OK;
  }
  // Comes before the built-in interfaces and the stamped ties, so hiding covers these as well.
  if (ZORIsHidden(object, iface)) return E_NOINTERFACE;
  if (void* builtIn = BuiltIn(object, iface)) {
    object->AddRef();
    *out = builtIn;
    return S_OK;
  }
  // A dying object still answers for its built-in interfaces above, but gets no new tie, since its
  // extensions are being taken down.
  if (Dying(object)) return E_NOINTERFACE;

  const char* lateType = object->IsA();
  // Read before resolving, so that the comparison at the end notices a change made by a gate or a
  // factory in between.
  const unsigned long version = ZORDictionaryVersion();
  if (ZORExtensionSet* ext = FindExt(object))
    for (const auto& entry : ext->ties)
      if (std::strcmp(entry.iface, iface) == 0) {
        // The late type is compared by address. The same text at another address only sends the
        // query through the full resolution, which gives the right answer too.
        if (entry.plainVersion != version || entry.plainLateType != lateType) break;
        object->AddRef();
        *out = entry.tie->InterfacePointer();
        return S_OK;
      }

  // Copied out: a gate or a factory may change the dictionary.
  const Resolution r = CachedResolution(object->GetMetaObject(), lateType, iface);
  for (ZORDictionaryCondition gate : r.gates)
    if (!gate()) return E_NOINTERFACE;
  if (!r.found) return E_NOINTERFACE;
  if (r.condition && !r.condition()) return E_NOINTERFACE;
  const ZORResult rc = Serve(object, r.factory, iface, out);
  // Only answers that asked no gate and no condition are stamped, because those functions may
  // answer differently next time without the version changing.
  if (rc == S_OK && r.gates.empty() && !r.condition && ZORDictionaryVersion() == version)
    if (ZORExtensionSet* ext = FindExt(object))
      for (auto& entry : ext->ties)
        if (std::strcmp(entry.iface, iface) == 0) {
          entry.plainVersion = version;
          entry.plainLateType = lateType;
          break;
        }
  return rc;
}

ZORFillDictionary::ZORFillDictionary(const ZORMetaClass* impl, const ZORMetaClass* iface,
                                     ZORTieFactory factory, ZORDictionaryCondition condition,
                                     int level)
    : row_(0) {
  if (!impl || !iface || !factory) return;
  // A second registration of the same pair leaves row_ at 0, so its destructor does not remove the
  // row that the first one added.
  for (const Row& row : Rows())
    if (row.type == Type::Interface && row.impl == impl && row.iface == iface->GetName()) return;
  Row row;
  row.type = Type::Interface;
  row.impl = impl;
  row.iface = iface->GetName();
  row.factory = factory;
  row.condition = condition;
  // Any level other than the default one counts as regular; FindInterfaceRow searches just these
  // two.
  row.level = level == ZORDefaultRowLevel ? ZORDefaultRowLevel : ZORRegularRowLevel;
  row_ = Add(std::move(row));
}

ZORFillDictionary::ZORFillDictionary(const char* lateType, const char* ifaceName, ZORTieFactory,
                                     ZORDictionaryCondition condition)
    : row_(0) {
  if (!lateType || !*lateType || !ifaceName || !*ifaceName || !condition) return;
  // The first condition for a late type and interface stays, and the repeated registration owns no
  // row.
  for (const Row& row : Rows())
    if (row.type == Type::Conditional && row.lateType == lateType && row.iface == ifaceName) return;
  Row row;
  row.type = Type::Conditional;
  row.lateType = lateType;
  row.iface = ifaceName;
  row.condition = condition;
  row_ = Add(std::move(row));
}

ZORFillDictionary::ZORFillDictionary(const char* commandName, ZORCommandCreator creator) : row_(0) {
  if (!commandName || !*commandName || !creator) return;
  // The first creator for a command name stays.
  for (const Row& row : Rows())
    if (row.type == Type::Command && row.command == commandName) return;
  Row row;
  row.type = Type::Command;
  row.command = commandName;
  row.creator = creator;
  row_ = Add(std::move(row));
}

ZORFillDictionary::~ZORFillDictionary() {
  if (!row_) return;
  auto& rows = Rows();
  for (auto it = rows.begin(); it != rows.end(); ++it)
    if (it->id == row_) {
      // Moves the rows behind it, so no Row pointer may be kept across a removal; a Resolution
      // copies the function pointers for that reason.
      rows.erase(it);
      // Makes the threads drop resolutions that still hold the removed row's factory and
      // condition.
      ZORDictionaryChanged();
      return;
    }
}

ZORCommandCreator ZORFindCommand(const char* commandName) {
  if (!commandName) return nullptr;
  for (const Row& row : Rows())
    if (row.type == Type::Command && row.command == commandName) return row.creator;
  return nullptr;
}

// Looks only at the extension set of the object given, so callers pass an identity. It takes no
// reference.
ZORTieBase* ZORCachedTie(ZORBaseUnknown* identity, const char* iface) {
  ZORExtensionSet* ext = ZORObjectModel::FindExt(identity);
  if (!ext) return nullptr;
  for (const auto& entry : ext->ties)
    if (std::strcmp(entry.iface, iface) == 0) return entry.tie;
  return nullptr;
}

// Finds an existing tie from any member of the group and never makes one.
ZORBaseUnknown* Tie_Link(ZORBaseUnknown* extended, const char* ifaceName) {
  if (!extended || !ifaceName) return nullptr;
  return ZORCachedTie(ZORIdentityOf(extended), ifaceName);
}

// Takes over the tie. If it cannot be filed it is deleted here, and the caller gets the tie
// already filed for that interface, or null, so only the returned pointer may be used afterwards.
ZORBaseUnknown* Tie_Construct(ZORTieBase* tie, ZORBaseUnknown* extended, const char* ifaceName) {
  if (!tie) return nullptr;
  ZORBaseUnknown* identity = ZORIdentityOf(extended);
  ZORTieBase* cached = identity && ifaceName ? ZORCachedTie(identity, ifaceName) : nullptr;
  if (!identity || !ifaceName || cached || ZORObjectModel::Dying(identity)) {
    ZORObjectModel::Delete(tie);
    return cached;
  }
  // From here on, references taken on the tie are counted on the identity.
  ZORObjectModel::Bind(tie, identity);
  // The name is kept for the process because the entry stores only a pointer to it.
  ZORObjectModel::Ext(identity).ties.push_back({ZORKeptName(ifaceName), tie});
  return tie;
}

// Gives the one implementation object of a class for an identity, making it on first need. The
// result carries no reference of its own, since it belongs to the object.
ZORBaseUnknown* ZORExtensionImplementation(ZORBaseUnknown* extended, const ZORMetaClass* implMeta,
                                           ZORBaseUnknown* (*make)()) {
  ZORBaseUnknown* identity = ZORIdentityOf(extended);
  if (!identity || !implMeta) return nullptr;
  // A class of this kind is the object itself and not an extension beside it, so nothing is made.
  if (implMeta->GetKind() == ZORImplementation) return identity;
  ZORExtensionSet& ext = ZORObjectModel::Ext(identity);
  for (const auto& [meta, impl] : ext.impls)
    if (meta == implMeta) return impl;
  if (!make || ZORObjectModel::Dying(identity)) return nullptr;
  ZORBaseUnknown* impl = make();
  if (!impl) return nullptr;
  // Binding makes reference calls on the implementation count on the object; the implementation is
  // deleted with the object's extensions.
  ZORObjectModel::Bind(impl, identity);
  ZORObjectModel::Ext(identity).impls.push_back({implMeta, impl});
  return impl;
}

ZORExtensionSet& ZORObjectModel::Ext(ZORBaseUnknown* object) {
  if (!object->ext_) object->ext_ = new ZORExtensionSet;
  return *object->ext_;
}

void ZORObjectModel::DestroyExtensions(ZORBaseUnknown* object) {
  ZORExtensionSet* ext = object->ext_;
  if (!ext || (ext->ties.empty() && ext->impls.empty())) return;
  // Ties first, then implementations, newest first. The lists are taken out
  // before any destructor runs, so that one reaching the object finds none.
  auto ties = std::move(ext->ties);
  auto impls = std::move(ext->impls);
  // Ties made in the order A, B, C are deleted as C, B, A. They go before the implementations they
  // lead to.
  for (auto* it = ties.end(); it != ties.begin();)
    Delete((--it)->tie);
  for (auto* it = impls.end(); it != impls.begin();)
    Delete((--it)->second);
}

namespace zhost {

// Copies the rows in registration order, so the result stays usable when the dictionary changes
// later.
std::vector<DictionaryRow> DictionaryRows() {
  std::vector<DictionaryRow> out;
  for (const Row& row : Rows()) {
    DictionaryRow r;
    r.type = row.type;
    r.interface = row.iface;
    r.level = row.level;
    r.conditional = row.condition != nullptr;
    switch (row.type) {
      case Type::Interface:
        r.className = row.impl->GetName();
        r.lateTypes = row.impl->GetLateTypes();
        r.kind = row.impl->GetKind();
        r.factory = reinterpret_cast<const void*>(row.factory);
        break;
      case Type::Conditional:
        // A conditional row names a single late type, while an interface row lists all those its
        // class extends.
        r.lateTypes = {row.lateType};
        break;
      case Type::Command:
        r.command = row.command;
        r.factory = reinterpret_cast<const void*>(row.creator);
        break;
    }
    out.push_back(std::move(r));
  }
  return out;
}

}  // namespace zhost
