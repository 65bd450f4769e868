/*
 * Carries reference counting, identity and kind tests of objects. An object whose extended_ is set
 * passes AddRef, Release, QueryInterface, IsA and IsAKindOf on to the object it extends, so the
 * whole group shares one count and one late type. The last Release takes down the extensions and
 * then the object, and from then on both counting calls return 0. Names kept for the process are
 * stored once, so objects can hold bare pointers to them.
 */
#include "object/ZORBaseUnknown.h"

#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_set>

#include "object/ObjectModel.h"
#include "object/ZORMetaClass.h"
#include "object/ZORNativeObject.h"

ZORMetaClass* ZORBaseUnknown::MetaObject() {
  static ZORMetaClass* meta =
      fct_RetrieveMetaObject("ZORBaseUnknown", ZORTypeDescription, nullptr, nullptr, "ZORHost",
                             sizeof(ZORBaseUnknown));
  return meta;
}

ZORMetaClass* ZORInterfaceMetaObject(const char* name) {
  return fct_RetrieveMetaObject(name, ZORTypeDescription, ZORBaseUnknown::MetaObject(), nullptr,
                                "ZORHost", 0);
}

ZORBaseUnknown::ZORBaseUnknown() { ZORCountUnknown(this, +1); }

ZORBaseUnknown::~ZORBaseUnknown() {
  // Also set here for an object destroyed without a last Release, so that counting calls made by
  // the destructors below cannot start a second deletion.
  dying_ = true;
  // Ids, callbacks and injection targets are filed under an identity, which a part bound to
  // another object is not.
  if (!extended_) {
    ZORObjectModel::DestroyExtensions(this);
    ZORForgetObjectInSession(this);
    ZORForgetPublisher(this);
    zhost::detail::ForgetInjectionTarget(this);
  }
  delete ext_;
  ZORCountUnknown(this, -1);
}

unsigned long ZORBaseUnknown::AddRef() {
  if (extended_) return extended_->AddRef();
  if (dying_) return 0;
  return static_cast<unsigned long>(++refs_);
}

unsigned long ZORBaseUnknown::Release() {
  if (extended_) return extended_->Release();
  if (dying_) return 0;
  if (--refs_ > 0) return static_cast<unsigned long>(refs_);
  // Set before any extension destructor runs: a pair of AddRef and Release made there would
  // otherwise take the count from 0 to 1 and back, and delete the object again.
  dying_ = true;
  // Extensions go while the object is still whole: their destructors may use it.
  ZORObjectModel::DestroyExtensions(this);
  // The destructor asks for the extensions to be destroyed once more, finds the lists empty and
  // goes on.
  delete this;
  return 0;
}

ZORResult ZORBaseUnknown::QueryInterface(const char* ifaceName, void** out) {
  if (!out) return E_FAIL;
  *out = nullptr;
  // *out is already null here, so the caller is left with a null pointer next to the error.
  if (!ifaceName) return E_FAIL;
  if (extended_) return extended_->QueryInterface(ifaceName, out);
  return ZORObjectModel::Query(this, ifaceName, out);
}

// One step towards the identity; an object that answers with itself ends the walk of
// ZORIdentityOf.
ZORBaseUnknown* ZORBaseUnknown::GetImpl(int) { return extended_ ? extended_ : this; }

const char* ZORBaseUnknown::IsA() const {
  if (extended_) return extended_->IsA();
  if (const ZORMetaClass* meta = GetMetaObject()) return meta->GetName();
  return "ZORBaseUnknown";
}

bool ZORBaseUnknown::IsAKindOf(const char* name) const {
  if (!name) return false;
  if (extended_) return extended_->IsAKindOf(name);
  // The kind chain of the late type (see ZORKindChain), walked in place.
  if (std::strcmp(name, "ZORBaseUnknown") == 0) return true;
  const char* type = IsA();
  // The bound of 64 steps ends the walk even if the parent kinds form a loop.
  for (int step = 0; type && *type && step < 64; ++step, type = ZORParentKind(type))
    if (std::strcmp(type, name) == 0) return true;
  if (IsClassKind(name)) return true;
  // The C++ class chain is separate from the late type chain above, so a class name that is no
  // late type still matches here.
  for (const ZORMetaClass* meta = GetMetaObject(); meta; meta = meta->GetBase())
    if (std::strcmp(meta->GetName(), name) == 0) return true;
  if (ext_)
    for (const std::string& kind : ext_->extraKinds)
      if (kind == name) return true;
  return false;
}

void* ZORBaseUnknown::BuiltInInterface(const char*) { return nullptr; }

bool ZORBaseUnknown::IsClassKind(const char*) const { return false; }

ZORBaseUnknown* ZORIdentityOf(ZORBaseUnknown* object) {
  // A chain is at most tie -> implementation -> object; the bound stops a
  // GetImpl that never settles.
  for (int step = 0; object && step < 16; ++step) {
    // For a tie the steps are tie to implementation, implementation to object, and then the object
    // answering with itself. A null object gives null.
    ZORBaseUnknown* next = object->GetImpl(0);
    if (!next || next == object) return object;
    object = next;
  }
  return object;
}

// Two null pointers count as the same object.
bool ZORIsSameObject(ZORBaseUnknown* a, ZORBaseUnknown* b) {
  return ZORIdentityOf(a) == ZORIdentityOf(b);
}

ZORNativeObject::~ZORNativeObject() = default;

const char* ZORKeptName(const char* name) {
  // The names asked are mostly literals, asked again at every construction:
  // this thread's last answers by the address asked, each checked against
  // the kept text (an address may hold another text by now).
  struct Answer {
    const char* asked = nullptr;
    const char* kept = nullptr;
  };
  constexpr std::size_t kAnswers = 64;
  thread_local Answer answers[kAnswers];
  // Addresses 8 bytes apart use neighbouring slots, and those 512 bytes apart share one: 0x1000
  // and 0x1200 both give slot 0. A clash only overwrites the older answer, and its next lookup
  // takes the lock.
  Answer& answer = answers[(reinterpret_cast<std::uintptr_t>(name) >> 3) % kAnswers];
  if (answer.asked == name && std::strcmp(answer.kept, name) == 0) return answer.kept;

  static std::mutex guard;
  // Never destroyed, and a node-based set does not move its strings when it grows, so the pointers
  // handed out stay valid.
  static auto* names = new std::unordered_set<std::string, ZORNameHash, std::equal_to<>>;
  const char* kept = nullptr;
  {
    std::lock_guard<std::mutex> lock(guard);
    const std::string_view key(name);
    auto it = names->find(key);
    if (it == names->end()) it = names->emplace(key).first;
    kept = it->c_str();
  }
  answer = {name, kept};
  return kept;
}

void ZORNativeObject::DeclareClassKind(const char* name) {
  if (!name) return;
  // The kept pointer is stored, so the caller's text need not outlive this call.
  const char* kept = ZORKeptName(name);
  if (kindCount_ < kKindsInPlace)
    kinds_[kindCount_++] = kept;
  else
    moreKinds_.push_back(kept);
}

bool ZORNativeObject::IsClassKind(const char* name) const {
  for (int k = 0; k < kindCount_; ++k)
    if (std::strcmp(kinds_[k], name) == 0) return true;
  for (const char* kind : moreKinds_)
    if (std::strcmp(kind, name) == 0) return true;
  return false;
}

ZORBaseUnknown* ZORTieBase::GetImpl(int) { return impl_; }

ZORTieBase::~ZORTieBase() = default;
