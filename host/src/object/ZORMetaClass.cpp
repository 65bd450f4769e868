/*
 * Keeps two tables keyed by name: the metaclasses, and the parent kind of each late type. A
 * metaclass enters by explicit registration or on the first lookup of a name the late types know;
 * late types start from a built-in list and grow by declaration. In both tables the first entry
 * wins, and a differing later one only gives a warning. Parent lookups pass through a small
 * per-thread answer store, and kind chains are built by repeating them. A new late type, or a new
 * extended type on a metaclass, is announced through ZORDictionaryChanged.
 */
#include "object/ZORMetaClass.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string_view>
#include <unordered_map>

#include "object/ObjectModel.h"
#include "zhost/Log.h"
#include "zhost/Session.h"

namespace {

// Process-lifetime tables: never destroyed, so that the module's static
// destructors (run at unload or at exit) can still reach them.
std::map<std::string, ZORMetaClass*>& Metas() {
  static auto* metas = new std::map<std::string, ZORMetaClass*>;
  return *metas;
}

// Late type -> parent kind. Asked at every step of a kind chain (IsAKindOf)
// and at every construction of a native object: hashed.
using TypeTable = std::unordered_map<std::string, std::string, ZORNameHash, std::equal_to<>>;

// Counts the declarations added to the table (entries are never removed,
// and a parent kept is never changed).
unsigned long typesVersion = 1;

TypeTable& Types() {
  static auto* types = new TypeTable{
      {"ZORShapeFeature", "ZORFeature"},   {"Pad", "ZORShapeFeature"},
      {"MEASURE_INERTIA", "ZORFeature"},   {"CLASH_RESULT", "ZORFeature"},
      {"ITFCLASH_RESULT", "CLASH_RESULT"}, {"ZORPart", "ZORDocument"},
      {"ZORProduct", "ZORDocument"},       {"ZORProcess", "ZORDocument"},
      {"ZORAnalysis", "ZORDocument"},
  };
  return *types;
}

// Without a current session there is no log to append to, so the warning goes to stderr and is
// still seen.
void Warn(const std::string& operation, const std::string& target, const std::string& detail) {
  if (zhost::Session::Current())
    zhost::detail::AppendLog("object", operation, target, "warning: " + detail);
  else
    std::fprintf(stderr, "ZORHost warning: %s %s: %s\n", operation.c_str(), target.c_str(),
                 detail.c_str());
}

std::string Str(const char* s) { return s ? s : ""; }

// A name is known as a child, as a mere parent (ZORDocument has no entry of its own in the
// built-in list), or as a type some metaclass extends. The last two cases scan whole tables.
bool IsKnownLateType(const std::string& name) {
  const auto& types = Types();
  if (types.count(name)) return true;
  for (const auto& [child, parent] : types)
    if (parent == name) return true;
  for (const auto& [className, meta] : Metas())
    if (meta->Extends(name.c_str())) return true;
  return false;
}

}  // namespace

ZORMetaClass::ZORMetaClass(std::string name, int kind, const ZORMetaClass* base,
                           const char* lateType, std::string framework, std::size_t size)
    : name_(std::move(name)), kind_(kind), base_(base), framework_(std::move(framework)),
      size_(size) {
  if (lateType && *lateType) lateTypes_.emplace_back(lateType);
}

bool ZORMetaClass::Extends(const char* lateType) const {
  if (!lateType) return false;
  return std::find(lateTypes_.begin(), lateTypes_.end(), lateType) != lateTypes_.end();
}

void ZORMetaClass::SetExtensionOf(const char* lateType) {
  // A type already extended returns before the notification, so repeated calls do not signal a
  // change.
  if (!lateType || !*lateType || Extends(lateType)) return;
  lateTypes_.emplace_back(lateType);
  ZORDictionaryChanged();
}

void ZORMetaClass::SetExtensionOf(const ZORMetaClass* lateTypeMeta) {
  if (lateTypeMeta) SetExtensionOf(lateTypeMeta->GetName());
}

ZORMetaClass* fct_RetrieveMetaObject(const char* className, int kind, const ZORMetaClass* baseMeta,
                                     const char* lateType, const char* framework,
                                     std::size_t size) {
  if (!className || !*className) return nullptr;
  auto& metas = Metas();
  auto it = metas.find(className);
  if (it == metas.end()) {
    auto* meta = new ZORMetaClass(className, kind, baseMeta, lateType, Str(framework), size);
    metas.emplace(className, meta);
    return meta;
  }
  ZORMetaClass* meta = it->second;
  // An omitted late type is no difference, and one added later through SetExtensionOf counts as a
  // match.
  const bool sameLateType = lateType && *lateType ? meta->Extends(lateType) : true;
  if (meta->GetKind() != kind || meta->GetBase() != baseMeta || !sameLateType ||
      meta->GetSize() != size || Str(framework) != meta->GetFramework())
    Warn("fct_RetrieveMetaObject", className, "differing arguments, first metaclass kept");
  return meta;
}

ZORMetaClass* fct_FindMetaObject(const char* name) {
  if (!name || !*name) return nullptr;
  auto& metas = Metas();
  auto it = metas.find(name);
  if (it != metas.end()) return it->second;
  if (!IsKnownLateType(name)) return nullptr;
  // Made on demand, it extends its own name and has no base and size 0. A later registration under
  // this name gets this object back, with a warning if its arguments differ.
  auto* meta = new ZORMetaClass(name, ZORTypeDescription, nullptr, name, "ZORHost", 0);
  metas.emplace(name, meta);
  return meta;
}

void ZORDeclareLateType(const char* lateType, const char* parentKind) {
  if (!lateType || !*lateType || !parentKind || !*parentKind) return;
  auto& types = Types();
  auto it = types.find(std::string_view(lateType));
  if (it == types.end()) {
    types.emplace(lateType, parentKind);
    // Makes every stored answer stale, including a null kept for a type that had no parent until
    // now.
    ++typesVersion;
    ZORDictionaryChanged();
    return;
  }
  if (it->second != parentKind)
    Warn("ZORDeclareLateType", lateType, "parent " + it->second + " kept, " + parentKind + " ignored");
}

const char* ZORParentKind(const char* lateType) {
  if (!lateType) return nullptr;
  // Asked at each step of IsAKindOf, mostly with the late type an object
  // keeps: this thread's last answers by the address asked, each checked
  // against a copy of the text asked and the table's version.
  struct Answer {
    const char* asked = nullptr;
    unsigned long version = 0;
    const char* parent = nullptr;
    char text[32] = {};
  };
  constexpr std::size_t kAnswers = 32;
  thread_local Answer answers[kAnswers];
  // Address 0x1008 gives 513 after the shift, so slot 1. Addresses 256 bytes apart share a slot
  // and simply replace each other.
  Answer& answer = answers[(reinterpret_cast<std::uintptr_t>(lateType) >> 3) % kAnswers];
  const unsigned long version = typesVersion;
  // The text is compared too, because a reused buffer can hold another name at the same address.
  if (answer.asked == lateType && answer.version == version &&
      std::strcmp(answer.text, lateType) == 0)
    return answer.parent;
  auto& types = Types();
  auto it = types.find(std::string_view(lateType));
  // The pointer stays good for the process: entries are not removed, and a rehash does not move
  // the nodes of an unordered_map.
  const char* parent = it == types.end() ? nullptr : it->second.c_str();
  const std::size_t length = std::strlen(lateType);
  // The longest name kept has 31 characters; longer ones are looked up in the table each time.
  if (length < sizeof answer.text) {
    std::memcpy(answer.text, lateType, length + 1);
    answer.asked = lateType;
    answer.version = version;
    answer.parent = parent;
  }
  return parent;
}

// With the built-in table, "Pad" gives Pad, ZORShapeFeature, ZORFeature, ZORBaseUnknown. A null or
// empty name gives ZORBaseUnknown alone.
std::vector<std::string> ZORKindChain(const char* lateType) {
  std::vector<std::string> chain;
  const char* type = lateType;
  // The bound stops a cycle declared by mistake.
  while (type && *type && chain.size() < 64) {
    if (std::find(chain.begin(), chain.end(), type) != chain.end()) break;
    chain.emplace_back(type);
    type = ZORParentKind(type);
  }
  if (chain.empty() || chain.back() != "ZORBaseUnknown") chain.emplace_back("ZORBaseUnknown");
  return chain;
}
