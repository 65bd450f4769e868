#pragma once
#include <string>
#include <vector>

#include "feature/ZORISpecObject.h"
#include "feature/ZORSpecAttributes.h"
#include "object/ZORNativeObject.h"
#include "object/ZORVar.h"

// A start-up of a feature catalog: the model from which features of its late
// type are instantiated, with their attribute definitions.
//
// The catalog "ZORSiMuStUpDocument.feat" holds "MEASURE_INERTIA" (tag 35) and
// "MEASURE". Version 1 of "MEASURE_INERTIA" is the current one; version 0 is
// the first version, without the attributes added later ("_CoFG",
// "_InertiaMat", "_InertiaMatO", "_InertiaMatAS", "_ASystemCoord",
// "_BoundBoxO", "_BoundBoxL", "_InertiaAxis", "_InertiaMoment",
// "_Customization", "_ASystemPathElem", "_ASystemSpecObj").
class ZOR_HOST_EXPORT ZORStartUp : public ZORImplements<ZORNativeObject> {
 public:
  static const char* ClassName() { return "ZORStartUp"; }
  ZORStartUp(std::string name, std::string catalog, int version);
  const std::string& GetName() const { return name_; }
  const std::string& GetCatalog() const { return catalog_; }
  int GetVersion() const { return version_; }
  // The attribute definitions of the start-up's instances.
  const std::vector<ZORSpecAttrDefinition>& Definitions() const;
  // Makes a new feature of the start-up's late type at the end of the
  // container (a measure container; it holds the feature), with the
  // start-up's definitions (no value), stamp 1 and up to date. The feature
  // with one reference for the caller in `out`. E_FAIL with `out` null for a
  // null or unsupported container. Injection point startup.instantiate.
  ZORResult Instanciate(ZORISpecObject*& out, ZORBaseUnknown* container, const char* name = "");

 protected:
  ~ZORStartUp() override;
  void* BuiltInInterface(const char* ifaceName) override;

 private:
  std::string name_;
  std::string catalog_;
  int version_;
};
using ZORStartUp_var = ZORVar<ZORStartUp>;

// Finds a start-up from its reference "`name`#tag@`catalog`".
class ZOR_HOST_EXPORT ZOROsmSUHandler {
 public:
  ZOROsmSUHandler(const char* startupRef, const char* options);
  // The start-up with one reference for the caller, or E_FAIL (out null) for
  // an unknown name or catalog or a malformed reference. Injection point
  // startup.retrieve.
  ZORResult RetrieveSU(ZORStartUp*& out);

 private:
  std::string name_;
  std::string catalog_;
  bool wellFormed_ = false;
};

// Names the feature base + "." + k, k counting the features with that base
// in the feature's container from 1; an empty or null base takes the
// start-up's own name. E_FAIL for a null feature.
ZOR_HOST_EXPORT ZORResult ZOROsmSetInstantiationName(ZORISpecObject* feature, const char* base);
// Logs the change of the start-up name of an instance to its display name
// ("feature", "StartUpNameModification", the feature; detail
// "<start-up name>|<display name>"). E_FAIL, nothing logged, for a null
// feature or a start-up name that is not the name of the start-up the
// feature was instantiated from.
ZOR_HOST_EXPORT ZORResult ZORSpecLogStartUpNameModificationForInstance(ZORISpecObject* feature,
                                                                       const char* startUpName,
                                                                       const char* displayName);
