#pragma once
// Internals of the object model shared by the host's sources (not installed).
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "object/ZORBaseUnknown.h"
#include "object/ZORTie.h"

// Hashes a name as its text: a table keyed by std::string found by a
// std::string_view or a C string without making a string.
struct ZORNameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const {
    return std::hash<std::string_view>{}(name);
  }
};

// A short list held in place up to N entries, in a vector beyond: most
// objects have one to three extensions, which then cost no allocation of
// their own.
template <class T, std::size_t N> class ZORShortList {
public:
  ZORShortList() = default;
  ZORShortList(ZORShortList&& other) noexcept { *this = std::move(other); }
  ZORShortList& operator=(ZORShortList&& other) noexcept {
    if (this == &other) return *this;
    more_ = std::move(other.more_);
    size_ = other.size_;
    if (more_.empty())
      for (std::size_t i = 0; i < size_; ++i)
        inPlace_[i] = std::move(other.inPlace_[i]);
    other.clear();
    return *this;
  }
  ZORShortList(const ZORShortList&) = delete;
  ZORShortList& operator=(const ZORShortList&) = delete;

  T* begin() { return more_.empty() ? inPlace_ : more_.data(); }
  T* end() { return begin() + size_; }
  const T* begin() const { return more_.empty() ? inPlace_ : more_.data(); }
  const T* end() const { return begin() + size_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  void clear() {
    more_.clear();
    more_.shrink_to_fit();
    size_ = 0;
  }
  void push_back(T value) {
    if (more_.empty() && size_ < N) {
      inPlace_[size_++] = std::move(value);
      return;
    }
    if (more_.empty()) {
      more_.reserve(2 * N);
      for (std::size_t i = 0; i < size_; ++i)
        more_.push_back(std::move(inPlace_[i]));
    }
    more_.push_back(std::move(value));
    ++size_;
  }

private:
  T inPlace_[N] = {};
  std::vector<T> more_; // every entry once there are more than N
  std::size_t size_ = 0;
};

// Per-object host data, made on first need and destroyed with the object.
struct ZORExtensionSet {
  struct TieEntry {
    const char* iface = nullptr; // a name kept for the whole process (ZORKeptName)
    ZORTieBase* tie = nullptr;
    // Set when a query was served this tie by a row without gates or
    // condition: the dictionary version and the late type (IsA) it was
    // resolved for. Until the dictionary changes, the same query gets the
    // same answer without resolving again.
    unsigned long plainVersion = ~0ul;
    const char* plainLateType = nullptr;
  };
  using ImplEntry = std::pair<const ZORMetaClass*, ZORBaseUnknown*>;
  ZORShortList<ImplEntry, 4> impls; // in creation order
  ZORShortList<TieEntry, 4> ties;   // in creation order
  std::vector<std::string> extraKinds;
  // The object's readable id in the session whose object area has the
  // generation `idGeneration` (0: none given).
  std::string sessionId;
  unsigned long idGeneration = 0;
};

// The same text as `name`, kept for the whole process: the names of classes,
// kinds and interfaces are few, and the objects keep pointers to them.
const char* ZORKeptName(const char* name);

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
