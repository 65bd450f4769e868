#pragma once
// The stand-in's knowledge objects: parameters and parameter sets. They are
// native objects (made with new, the creator owns the first reference) and
// are published under a product, a part or a set through ZORIParmPublisher.
#include <map>
#include <string>
#include <vector>

#include "knowledge/ZORIMoxParameterSet.h"
#include "knowledge/ZORIMoxParm.h"
#include "knowledge/ZORIParmPublisher.h"
#include "object/ZORNativeObject.h"

class ZORMoxParmObject;

// Host side: an object told after each valuation of a parameter it watches
// (shape-design features, imported parameters). A watcher holds the
// parameter and stops watching before it goes.
class ZOR_HOST_EXPORT ZORMoxParmWatcher {
public:
  virtual void ParmValuated(ZORMoxParmObject* parameter) = 0;

protected:
  ~ZORMoxParmWatcher() = default;
};

// A parameter (late type "ZORMoxParm"): a dimension of a magnitude, a real
// (type null) or a Boolean (ZORParmDictionary::BooleanType()). Values in SI.
class ZOR_HOST_EXPORT ZORMoxParmObject : public ZORImplements<ZORNativeObject, ZORIMoxParm> {
public:
  ZORMoxParmObject(std::string name, const ZORMoxType* type);
  ZORUnicodeString GetName() override;
  const ZORMoxType* GetType() override { return type_; }
  int HasValue() override { return hasValue_ ? 1 : 0; }
  ZORResult Valuate(double valueSI) override;
  ZORResult Valuate(bool value) override;
  ZORIMoxValue_var GetValue() override;
  ZORUnicodeString GetValueText() override;
  ZORResult SetBooleanMarking(int key, ZORMox::Boolean value) override;
  ZORResult SetIntMarking(int key, int value) override;
  ZORResult SetValuator(ZORBaseUnknown* valuator, ZORMox::Boolean active) override;
  ZORBaseUnknown* GetValuator() override { return valuator_; }
  ZORListValZORBaseUnknown_var* GetRelatedObjects(int which) override;

  // Host side.
  // The relations that read this parameter (not held: a relation holds its
  // parameters and leaves their lists when it goes). Valuating the
  // parameter re-evaluates them, in the order they were added.
  void AddDependant(class ZORMoxRelationObject* relation);
  void RemoveDependant(class ZORMoxRelationObject* relation);
  const std::vector<ZORMoxRelationObject*>& Dependants() const { return dependants_; }
  // Sets the value without re-evaluating dependants (loading, relations).
  void SetStoredValue(double valueSI);
  double StoredValue() const { return value_; }
  ZORMox::Boolean BooleanMarking(int key) const;
  int IntMarking(int key) const;
  ZORMox::Boolean ValuatorActive() const { return valuatorActive_; }
  // Watchers and the feature container that made the parameter.
  // Watchers are told, in the order they were added, after the relations.
  void AddWatcher(ZORMoxParmWatcher* watcher);
  void RemoveWatcher(ZORMoxParmWatcher* watcher);
  // The container whose factory made the parameter (identity, not held: it
  // is only compared with the containers of open documents), or null.
  void SetOwnerContainer(ZORBaseUnknown* container) { ownerContainer_ = container; }
  ZORBaseUnknown* OwnerContainer() const { return ownerContainer_; }
  // The id the parameter keeps in its document's file (0: never saved).
  int persistentId = 0;

protected:
  ~ZORMoxParmObject() override;

private:
  std::string name_;
  const ZORMoxType* type_;
  bool hasValue_ = false;
  double value_ = 0.0; // SI; 1.0 or 0.0 for a Boolean
  std::map<int, ZORMox::Boolean> boolMarkings_;
  std::map<int, int> intMarkings_;
  ZORBaseUnknown* valuator_ = nullptr; // identity, not held
  ZORMox::Boolean valuatorActive_ = ZORMox::False;
  std::vector<ZORMoxRelationObject*> dependants_;
  std::vector<ZORMoxParmWatcher*> watchers_;  // not held
  ZORBaseUnknown* ownerContainer_ = nullptr;  // identity, not held
};

// A parameter set (late type "ZORMoxParameterSet"): a name and the children
// it publishes, each held with one reference.
class ZOR_HOST_EXPORT ZORMoxParameterSetObject
    : public ZORImplements<ZORNativeObject, ZORIMoxParameterSet, ZORIParmPublisher> {
public:
  explicit ZORMoxParameterSetObject(std::string name);
  ZORUnicodeString GetName() override;
  ZORResult GetDirectChildren(const char* typeName, ZORListValZORBaseUnknown_var*& list) override;
  ZORResult GetAllChildren(const char* typeName, ZORListValZORBaseUnknown_var*& list) override;
  ZORResult Append(ZORBaseUnknown* child) override;
  ZORResult RemoveChild(ZORBaseUnknown* child) override;
  // A set takes the user's parameters; it has no container of its own (null).
  int AllowUserAppend() override { return 1; }
  ZORBaseUnknown* GetContainer() override { return nullptr; }
  void VisitParameters(ZORIParmVisitor* visitor, int unused) override;

protected:
  ~ZORMoxParameterSetObject() override;

private:
  std::string name_;
  ZORListValZORBaseUnknown_var children_;
};
