// The feature modeler's side of every model object: update stamp,
// up-to-date flag, update, and the attribute access over its store.
#include <cstring>

#include "feature/ZORIBuild.h"
#include "feature/ZORSpecNewEvents.h"
#include "object/ZOREventSubscriber.h"
#include "product/ZORModelObjects.h"
#include "zhost/Inject.h"
#include "zhost/Log.h"
#include "zhost/Session.h"

namespace {

// The session's clock of feature changes: every stamp increment and every
// successful build takes the next tick, so that "changed since built" is one
// comparison.
struct ChangeClock : zhost::SessionState {
  // Key under which the session files this state.
  static constexpr const char* kName = "feature.changeClock";
  unsigned long long now = 0;
};

// The first tick of a session is 1. Without a session the answer is 0, so two such stamps compare
// as unchanged.
unsigned long long NextTick() {
  zhost::Session* session = zhost::Session::Current();
  return session ? ++session->State<ChangeClock>().now : 0;
}

using Type = ZORSpecAttrType;

// Index of a write: 0 or size + 1 append (answers the new position), k <= size
// overwrites, anything else is refused (-1). A single value sits at index 0.
int WritePosition(const ZORSpecAttribute& a, int index) {
  const int size = static_cast<int>(a.values.size());
  // A single value accepts index 0 alone and maps it to position 1, whether or not a value exists
  // yet.
  if (!a.list) return (index == 0) ? 1 : -1;
  // With three elements, index 0 and index 4 both give position 4, index 2 overwrites the second,
  // and 5 or -1 is refused.
  if (index == 0 || index == size + 1) return size + 1;
  if (index >= 1 && index <= size) return index;
  return -1;
}

// Position read: a single value at index 0, list elements from 1.
const ZORSpecAttrValue* ReadValue(const ZORSpecAttribute* a, int index) {
  if (!a) return nullptr;
  const int size = static_cast<int>(a->values.size());
  // Positions count from 1, so a single value's index 0 becomes 1. For a list, index 0 stays 0 and
  // is refused below, although a write takes it as an append.
  int pos = a->list ? index : (index == 0 ? 1 : -1);
  if (pos < 1 || pos > size) return nullptr;
  return &a->values[pos - 1];
}

// Expects a position from WritePosition, at most size + 1, because it adds no more than one
// element. The pointer holds only until the vector changes again.
ZORSpecAttrValue* Slot(ZORSpecAttribute& a, int pos) {
  if (pos > static_cast<int>(a.values.size())) a.values.emplace_back();
  return &a.values[pos - 1];
}

}  // namespace

// Construction takes a tick as the build time, so only input changes made after it count as newer.
ZORSpecModelObject::ZORSpecModelObject(const char* lateType, ZORDocument* document)
    : ZORImplements(lateType, document), builtAt_(NextTick()) {}

ZORSpecModelObject::~ZORSpecModelObject() = default;

// Stamp and change time are set before the event goes out, so subscribers that read the object
// back see the new state.
void ZORSpecModelObject::IncrementStamp() {
  ++stamp_;
  changedAt_ = NextTick();
  if (stamp_ <= 0) stamp_ = 1;  // never 0 or -1
  ZORDispatchCallbacks(this, ZORSpecNewEvents::UpdateStampEvent());
}

int ZORSpecModelObject::IsUpToDate(void*) { return upToDate_ ? 1 : 0; }

// Sets the flag alone. The build time stays, so Update still rebuilds a feature marked up to date
// if an input has changed since.
void ZORSpecModelObject::SetUpToDate(int upToDate) { upToDate_ = upToDate != 0; }

// Rebuilds when the flag is cleared or a direct input is newer than the last build. For example,
// with a build at tick 5 and an input changed at tick 7, Build runs and a success stores tick 8 or
// later.
ZORResult ZORSpecModelObject::Update(void*) {
  // An injected fault ends the call before the log entry and before any state changes.
  zhost::Fault f = zhost::detail::Injected("spec.update", this);
  if (f.kind == zhost::Fault::Kind::Fail || f.kind == zhost::Fault::Kind::Null) return E_FAIL;
  if (f.kind == zhost::Fault::Kind::Code) return f.code;
  zhost::detail::AppendLog("feature", "Update", this, "");
  if (upToDate_ && !InputChangedSinceBuilt()) return S_OK;
  // Cleared before the build, so that a failed build leaves the feature out of date and the next
  // Update tries again.
  upToDate_ = false;
  ZORIBuild_var build(static_cast<ZORISpecObject*>(this));
  ZORResult rc = S_OK;
  // An object without ZORIBuild has nothing to run and counts as built.
  if (!!build) rc = build->Build();  // a host error goes to the caller, flag cleared
  if (ZOR_SUCCEEDED(rc)) {
    upToDate_ = true;
    // Taken after Build, so input changes made during the build itself are not newer than it.
    builtAt_ = NextTick();
  }
  return rc;
}

// Looks one level deep: the inputs are the objects held in SpecObject and Link attributes, and
// their own inputs are not followed.
bool ZORSpecModelObject::InputChangedSinceBuilt() {
  for (const ZORSpecAttribute& a : attributes_.All()) {
    if (a.type != Type::SpecObject && a.type != Type::Link) continue;
    for (const ZORSpecAttrValue& v : a.values) {
      // Empty values and objects of other classes give null here and are skipped, as is a
      // reference to the feature itself.
      auto* input = dynamic_cast<ZORSpecModelObject*>(v.object);
      if (input && input != this && input->changedAt_ > builtAt_) return true;
    }
  }
  return false;
}

// Returns a new key on each call, also when the attribute already exists. A null or empty name, or
// a kind code other than 1, 2 and 18, gives null and defines nothing.
ZORSpecAttrKey* ZORSpecModelObject::AddAttribute(const char* name, int kindCode, int quality) {
  if (!name || !*name) return nullptr;
  Type type;
  switch (kindCode) {
    case 1: type = Type::Integer; break;
    case 2: type = Type::Real; break;
    case 18: type = Type::String; break;
    default: return nullptr;
  }
  // An existing attribute keeps its type, so a key returned here may refer to another type than
  // the kind code asks for.
  attributes_.Define(name, type, false, kindCode, quality);
  return new ZORSpecAttrKey(name);
}

// Keys are resolved by name on each call, so two keys with the same name reach the same attribute.
// A null key or unknown name gives null, which the callers turn into a failure or 0.
ZORSpecAttribute* ZORSpecModelObject::Attr(ZORSpecAttrKey* key) {
  return key ? attributes_.Find(key->Name()) : nullptr;
}

// The writers end here on success, so one call makes one stamp increment and one event, however
// many values it wrote. Refused writes return earlier and leave the stamp alone.
ZORResult ZORSpecModelObject::Written(ZORResult rc) {
  if (ZOR_SUCCEEDED(rc)) IncrementStamp();
  return rc;
}

// A single value counts as 0 or 1, and an unknown key as 0.
int ZORSpecModelObject::GetListSize(ZORSpecAttrKey* key) {
  ZORSpecAttribute* a = Attr(key);
  return a ? static_cast<int>(a->values.size()) : 0;
}

// The result is reset first, so a failed read leaves 0 and not the caller's old number. The type
// must match exactly; a Real attribute is not converted.
ZORResult ZORSpecModelObject::GetInteger(ZORSpecAttrKey* key, int& value, int index) {
  value = 0;
  ZORSpecAttribute* a = Attr(key);
  const ZORSpecAttrValue* v = (a && a->type == Type::Integer) ? ReadValue(a, index) : nullptr;
  if (!v) return E_FAIL;
  value = v->i;
  return S_OK;
}

ZORResult ZORSpecModelObject::GetReal(ZORSpecAttrKey* key, double& value, int index) {
  value = 0.0;
  ZORSpecAttribute* a = Attr(key);
  const ZORSpecAttrValue* v = (a && a->type == Type::Real) ? ReadValue(a, index) : nullptr;
  if (!v) return E_FAIL;
  value = v->r;
  return S_OK;
}

ZORResult ZORSpecModelObject::GetString(ZORSpecAttrKey* key, ZORUnicodeString& value, int index) {
  value = ZORUnicodeString();
  ZORSpecAttribute* a = Attr(key);
  const ZORSpecAttrValue* v = (a && a->type == Type::String) ? ReadValue(a, index) : nullptr;
  if (!v) return E_FAIL;
  value = ZORUnicodeString(v->s.c_str());
  return S_OK;
}

// The reference obtained by QueryInterface passes to the caller.
ZORResult ZORSpecModelObject::GetSpecObject(ZORSpecAttrKey* key, ZORISpecObject*& value, int index) {
  value = nullptr;
  ZORSpecAttribute* a = Attr(key);
  const ZORSpecAttrValue* v = (a && a->type == Type::SpecObject) ? ReadValue(a, index) : nullptr;
  // A position can exist without an object, and that counts as a failure too.
  if (!v || !v->object) return E_FAIL;
  void* out = nullptr;
  if (ZOR_FAILED(v->object->QueryInterface(ZORISpecObject::ClassName(), &out)) || !out) return E_FAIL;
  value = static_cast<ZORISpecObject*>(out);
  return S_OK;
}

// Hands out the stored identity pointer with a reference of its own, which the caller must
// release.
ZORResult ZORSpecModelObject::GetLink(ZORSpecAttrKey* key, ZORBaseUnknown*& value, int index) {
  value = nullptr;
  ZORSpecAttribute* a = Attr(key);
  if (!a || a->type != Type::Link || index < 1) return E_FAIL;
  const ZORSpecAttrValue* v = ReadValue(a, index);
  if (!v || !v->object) return E_FAIL;
  v->object->AddRef();
  value = v->object;
  return S_OK;
}

// Reads a single value as well, as a list of at most one element. A defined but empty attribute
// succeeds with an empty vector.
ZORResult ZORSpecModelObject::GetListOfIntegers(ZORSpecAttrKey* key, std::vector<int>& values) {
  values.clear();
  ZORSpecAttribute* a = Attr(key);
  if (!a || a->type != Type::Integer) return E_FAIL;
  for (const ZORSpecAttrValue& v : a->values) values.push_back(v.i);
  return S_OK;
}

ZORResult ZORSpecModelObject::GetListOfReals(ZORSpecAttrKey* key, std::vector<double>& values) {
  values.clear();
  ZORSpecAttribute* a = Attr(key);
  if (!a || a->type != Type::Real) return E_FAIL;
  for (const ZORSpecAttrValue& v : a->values) values.push_back(v.r);
  return S_OK;
}

// The type and the index are checked before Slot, so a refused write adds no element.
ZORResult ZORSpecModelObject::SetInteger(ZORSpecAttrKey* key, int value, int index) {
  ZORSpecAttribute* a = Attr(key);
  if (!a || a->type != Type::Integer) return E_FAIL;
  int pos = WritePosition(*a, index);
  if (pos < 0) return E_FAIL;
  Slot(*a, pos)->i = value;
  a->valuated = true;
  return Written(S_OK);
}

ZORResult ZORSpecModelObject::SetReal(ZORSpecAttrKey* key, double value, int index) {
  ZORSpecAttribute* a = Attr(key);
  if (!a || a->type != Type::Real) return E_FAIL;
  int pos = WritePosition(*a, index);
  if (pos < 0) return E_FAIL;
  Slot(*a, pos)->r = value;
  a->valuated = true;
  return Written(S_OK);
}

ZORResult ZORSpecModelObject::SetString(ZORSpecAttrKey* key, const ZORUnicodeString& value,
                                        int index) {
  ZORSpecAttribute* a = Attr(key);
  if (!a || a->type != Type::String) return E_FAIL;
  int pos = WritePosition(*a, index);
  if (pos < 0) return E_FAIL;
  Slot(*a, pos)->s = value.ConvertToChar();
  a->valuated = true;
  return Written(S_OK);
}

// Null is refused here; a reference is dropped through RemoveValue, UnsetValues or RemoveAttribute
// instead.
ZORResult ZORSpecModelObject::SetSpecObject(ZORSpecAttrKey* key, ZORISpecObject* value, int index) {
  ZORSpecAttribute* a = Attr(key);
  if (!a || a->type != Type::SpecObject || !value) return E_FAIL;
  int pos = WritePosition(*a, index);
  if (pos < 0) return E_FAIL;
  // Hold releases the object that an overwritten position had.
  ZORSpecAttributes::Hold(*Slot(*a, pos), value);
  a->valuated = true;
  return Written(S_OK);
}

// Adds at the end without going through WritePosition, so the same object can be linked more than
// once, with one reference for each link.
ZORResult ZORSpecModelObject::AppendLink(ZORSpecAttrKey* key, ZORBaseUnknown* object) {
  ZORSpecAttribute* a = Attr(key);
  if (!a || a->type != Type::Link || !object) return E_FAIL;
  a->values.emplace_back();
  ZORSpecAttributes::Hold(a->values.back(), object);
  a->valuated = true;
  return Written(S_OK);
}

// Replaces the whole list. A count of 0 is allowed, even with a null array, and leaves an empty
// list that still counts as valuated.
ZORResult ZORSpecModelObject::SetListOfIntegers(ZORSpecAttrKey* key, int count, const int* values) {
  ZORSpecAttribute* a = Attr(key);
  if (!a || a->type != Type::Integer || !a->list || count < 0 || (count > 0 && !values))
    return E_FAIL;
  // Runs after all checks, so a refused call keeps the old list.
  ZORSpecAttributes::ClearValues(*a);
  for (int k = 0; k < count; ++k) a->values.emplace_back().i = values[k];
  a->valuated = true;
  return Written(S_OK);
}

ZORResult ZORSpecModelObject::SetListOfReals(ZORSpecAttrKey* key, int count, const double* values) {
  ZORSpecAttribute* a = Attr(key);
  if (!a || a->type != Type::Real || !a->list || count < 0 || (count > 0 && !values)) return E_FAIL;
  ZORSpecAttributes::ClearValues(*a);
  for (int k = 0; k < count; ++k) a->values.emplace_back().r = values[k];
  a->valuated = true;
  return Written(S_OK);
}

// Later elements move down: removing index 2 from 5, 6, 7 leaves 7 at index 2. A caller that
// removes several should go from the highest index down.
ZORResult ZORSpecModelObject::RemoveValue(ZORSpecAttrKey* key, int index) {
  ZORSpecAttribute* a = Attr(key);
  if (!a) return E_FAIL;
  int pos = a->list ? index : (index == 0 ? 1 : -1);
  if (pos < 1 || pos > static_cast<int>(a->values.size())) return E_FAIL;
  // Erasing the element does not release its object, so this is done by hand.
  if (ZORBaseUnknown* o = a->values[pos - 1].object) o->Release();
  a->values.erase(a->values.begin() + (pos - 1));
  return Written(S_OK);
}

// Drops the values but leaves the valuated flag as it was, unlike RemoveAttribute.
ZORResult ZORSpecModelObject::UnsetValues(ZORSpecAttrKey* key) {
  ZORSpecAttribute* a = Attr(key);
  if (!a) return E_FAIL;
  ZORSpecAttributes::ClearValues(*a);
  return Written(S_OK);
}

// The definition stays in the store, so existing keys still resolve and the attribute can be
// written again.
ZORResult ZORSpecModelObject::RemoveAttribute(ZORSpecAttrKey* key) {
  ZORSpecAttribute* a = Attr(key);
  if (!a) return E_FAIL;
  ZORSpecAttributes::ClearValues(*a);
  a->valuated = false;
  return Written(S_OK);
}

int ZORSpecModelObject::IsValuated(ZORSpecAttrKey* key) {
  ZORSpecAttribute* a = Attr(key);
  return a && a->valuated ? 1 : 0;
}

// Tests for a valuated attribute, not just a defined one; a defined name whose flag is clear
// answers 0.
int ZORSpecModelObject::TestAttributeName(const char* name) {
  if (!name) return 0;
  ZORSpecAttribute* a = attributes_.Find(name);
  return a && a->valuated ? 1 : 0;
}
