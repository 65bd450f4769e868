/*
 * Holds one parameter: its SI value, type, markings and valuator, with lists of the relations that
 * read it and the watchers that follow it. Valuate is the entry for changes that must spread: it
 * stores the value, evaluates the dependent relations, whose outputs are valuated in turn, then
 * tells the watchers. SetStoredValue changes the value silently.
 */
#include "knowledge/ZORMoxParmObjects.h"

#include <algorithm>

#include "knowledge/ZORMoxMagnitude.h"
#include "knowledge/ZORMoxNumbersDisplay.h"
#include "knowledge/ZORMoxRelationObject.h"
#include "knowledge/ZORParmDictionary.h"
#include "zhost/Log.h"

namespace {

// The value of a parameter when it was read.
class ZORMoxValueObject : public ZORImplements<ZORNativeObject, ZORIMoxValue> {
public:
  explicit ZORMoxValueObject(double value) : ZORImplements("ZORMoxValue"), value_(value) {}
  double AsReal() override { return value_; }
  ZORMox::Boolean AsBoolean() override { return value_ != 0.0 ? ZORMox::True : ZORMox::False; }

protected:
  ~ZORMoxValueObject() override = default;

private:
  double value_;
};

} // namespace

ZORMoxParmObject::ZORMoxParmObject(std::string name, const ZORMoxType* type)
    : ZORImplements("ZORMoxParm"), name_(std::move(name)), type_(type) {}

ZORMoxParmObject::~ZORMoxParmObject() = default;

ZORUnicodeString ZORMoxParmObject::GetName() { return ZORUnicodeString(name_.c_str()); }

ZORResult ZORMoxParmObject::Valuate(double valueSI) {
  // Stored before anything is evaluated, because the relations read this value back. Watchers come
  // after the relations, so they find the driven parameters already updated.
  SetStoredValue(valueSI);
  // A copy: an evaluation may add or remove relations of this parameter.
  const std::vector<ZORMoxRelationObject*> dependants = dependants_;
  for (ZORMoxRelationObject* relation : dependants) {
    // An earlier evaluation may have destroyed this relation. Its destructor takes it off the live
    // list, so the check keeps a stale pointer in the copy from being called.
    if (std::find(dependants_.begin(), dependants_.end(), relation) != dependants_.end())
      relation->Evaluate();
  }
  const std::vector<ZORMoxParmWatcher*> watchers = watchers_;
  for (ZORMoxParmWatcher* watcher : watchers) {
    if (std::find(watchers_.begin(), watchers_.end(), watcher) != watchers_.end())
      watcher->ParmValuated(this);
  }
  return S_OK;
}

void ZORMoxParmObject::AddWatcher(ZORMoxParmWatcher* watcher) {
  // Null and repeated watchers are ignored, so a watcher is told once per valuation and one
  // removal is enough.
  if (watcher && std::find(watchers_.begin(), watchers_.end(), watcher) == watchers_.end())
    watchers_.push_back(watcher);
}

void ZORMoxParmObject::RemoveWatcher(ZORMoxParmWatcher* watcher) {
  watchers_.erase(std::remove(watchers_.begin(), watchers_.end(), watcher), watchers_.end());
}

void ZORMoxParmObject::SetStoredValue(double valueSI) {
  value_ = valueSI;
  // Tells a value of 0 from no value at all; GetValue and GetValueText depend on it.
  hasValue_ = true;
}

void ZORMoxParmObject::AddDependant(ZORMoxRelationObject* relation) {
  // A relation that reads this parameter twice, as in "a1*a2" with the same input for both, is
  // entered once and so evaluated once per change.
  if (relation && std::find(dependants_.begin(), dependants_.end(), relation) == dependants_.end())
    dependants_.push_back(relation);
}

void ZORMoxParmObject::RemoveDependant(ZORMoxRelationObject* relation) {
  dependants_.erase(std::remove(dependants_.begin(), dependants_.end(), relation),
                    dependants_.end());
}

ZORUnicodeString ZORMoxParmObject::GetValueText() {
  if (!hasValue_) return ZORUnicodeString("");
  // Compared by address, so a boolean must carry the dictionary's own type object. Types that are
  // neither boolean nor a magnitude with a unit fall through to 6 decimals.
  if (type_ == ZORParmDictionary::BooleanType())
    return ZORUnicodeString(value_ != 0.0 ? "true" : "false");
  if (auto* magnitude = dynamic_cast<const ZORMoxMagnitude*>(type_)) {
    if (const ZORMoxUnit* unit = magnitude->GetCurrentUnit()) return unit->ValueToText(value_, 0);
  }
  return ZORMoxNumbersDisplay::DoubleToUString(value_, 6, 0, 0);
}

ZORResult ZORMoxParmObject::SetBooleanMarking(int key, ZORMox::Boolean value) {
  boolMarkings_[key] = value;
  zhost::detail::AppendLog("knowledge", "SetBooleanMarking", this,
                           std::to_string(key) + " " + std::to_string(static_cast<int>(value)));
  return S_OK;
}

ZORResult ZORMoxParmObject::SetIntMarking(int key, int value) {
  intMarkings_[key] = value;
  zhost::detail::AppendLog("knowledge", "SetIntMarking", this,
                           std::to_string(key) + " " + std::to_string(value));
  return S_OK;
}

// A marking that was never set reads as False, and its integer counterpart as 0.
ZORMox::Boolean ZORMoxParmObject::BooleanMarking(int key) const {
  auto it = boolMarkings_.find(key);
  return it == boolMarkings_.end() ? ZORMox::False : it->second;
}

int ZORMoxParmObject::IntMarking(int key) const {
  auto it = intMarkings_.find(key);
  return it == intMarkings_.end() ? 0 : it->second;
}

ZORResult ZORMoxParmObject::SetValuator(ZORBaseUnknown* valuator, ZORMox::Boolean active) {
  valuator_ = ZORIdentityOf(valuator);
  // Without a valuator the flag is False, whatever the caller passed.
  valuatorActive_ = valuator_ ? active : ZORMox::False;
  return S_OK;
}

// Goes through the double overload, so relations and watchers are served in the same way.
ZORResult ZORMoxParmObject::Valuate(bool value) { return Valuate(value ? 1.0 : 0.0); }

// Gives a snapshot that later valuations do not change, or null while no value has been set.
ZORIMoxValue_var ZORMoxParmObject::GetValue() {
  if (!hasValue_) return nullptr;
  auto* value = new ZORMoxValueObject(value_);
  ZORIMoxValue_var held(value);
  value->Release(); // the creator's reference; `held` keeps its own
  return held;
}
