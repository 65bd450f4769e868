#pragma once
// Algorithm configuration of features: the modeler level a feature was built
// with, and the level of the running software.
#include "object/ZORHostExport.h"
#include "object/ZORObjectCount.h"
#include "object/ZORResult.h"

class ZORISpecObject;

// A stored modeler configuration: a counted plain object, released by whoever
// received it.
class ZOR_HOST_EXPORT ZORMfAlgoConfiguration {
 public:
  explicit ZORMfAlgoConfiguration(int level) : level_(level) {}
  int Level() const { return level_; }
  void Release() { delete this; }
  // Raising a configuration to another level.
  void SetLevel(int level) { level_ = level; }

 private:
  ~ZORMfAlgoConfiguration() = default;
  int level_;
  ZORCountedObject counted_{"ZORMfAlgoConfiguration"};
};

class ZOR_HOST_EXPORT ZORMfAlgoConfigServices {
 public:
  // A new configuration (owned by the caller) holding the feature's stored
  // level; E_FAIL and null when the feature stores none (older features) or
  // for a null feature. `flag` is set to 0.
  static ZORResult GetConfiguration(ZORISpecObject* feature, ZORMfAlgoConfiguration*& cfg,
                                    int& flag);
  // Storing a new configuration with a feature.
  // Stores the level of `cfg` with the feature (the caller keeps `cfg`),
  // logged ("feature", "ForceNewConfiguration", detail "level=<n>"). E_FAIL
  // for a null feature or configuration (injection point
  // "algoconfig.forceNew": Fail, nothing stored).
  static ZORResult ForceNewConfiguration(ZORISpecObject* feature, ZORMfAlgoConfiguration* cfg);
};

// The modeler level of a configuration (0 for null); `option` is not read.
ZOR_HOST_EXPORT int GetWTQLevel(ZORMfAlgoConfiguration* cfg, const char* option);
// The level of the running software: the session's value, 10 by default.
ZOR_HOST_EXPORT int GetHNKWTQLevel();
// Raises the configuration to `level` (nothing for null or a lower level).
ZOR_HOST_EXPORT void ForceWTQLevelInSoftwareConfiguration(ZORMfAlgoConfiguration* cfg, int level);
