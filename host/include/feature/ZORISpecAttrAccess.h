#pragma once
#include <vector>

#include "feature/ZORSpecAttrKey.h"
#include "object/ZORBaseUnknown.h"
#include "object/ZORVar.h"
#include "system/ZORUnicodeString.h"

class ZORISpecObject;

// Typed access to the attributes of a feature, through keys.
//
// Index rules: a single value sits at index 0; the elements of a list are
// numbered from 1. A write at index 0 or at size + 1 appends, one at
// k <= size overwrites, one at k > size + 1 answers E_FAIL. A null key, or a
// key of an attribute the feature does not define, answers E_FAIL (writes
// nothing). A missing value reads 0, null or "" and answers E_FAIL. An
// attribute that holds no value reads size 0.
//
// Every successful write (set, append, remove, unset) increments the
// feature's update stamp.
class ZOR_HOST_EXPORT ZORISpecAttrAccess : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORISpecAttrAccess)
 public:
  // Number of values of the attribute (0 without values or without key).
  virtual int GetListSize(ZORSpecAttrKey* key) = 0;
  virtual ZORResult GetInteger(ZORSpecAttrKey* key, int& value, int index = 0) = 0;
  virtual ZORResult GetReal(ZORSpecAttrKey* key, double& value, int index = 0) = 0;
  virtual ZORResult GetString(ZORSpecAttrKey* key, ZORUnicodeString& value, int index = 0) = 0;
  // The feature stored at `index`, with one reference for the caller, or null.
  virtual ZORResult GetSpecObject(ZORSpecAttrKey* key, ZORISpecObject*& value, int index = 0) = 0;
  // The object of link `index` (from 1), with one reference for the caller, or null.
  virtual ZORResult GetLink(ZORSpecAttrKey* key, ZORBaseUnknown*& value, int index) = 0;
  // The whole list (emptied first).
  virtual ZORResult GetListOfIntegers(ZORSpecAttrKey* key, std::vector<int>& values) = 0;
  virtual ZORResult GetListOfReals(ZORSpecAttrKey* key, std::vector<double>& values) = 0;

  virtual ZORResult SetInteger(ZORSpecAttrKey* key, int value, int index = 0) = 0;
  virtual ZORResult SetReal(ZORSpecAttrKey* key, double value, int index = 0) = 0;
  virtual ZORResult SetString(ZORSpecAttrKey* key, const ZORUnicodeString& value,
                              int index = 0) = 0;
  // A null feature: E_FAIL, nothing written.
  virtual ZORResult SetSpecObject(ZORSpecAttrKey* key, ZORISpecObject* value, int index = 0) = 0;
  // Appends a link to the object (kept by identity). Null: E_FAIL.
  virtual ZORResult AppendLink(ZORSpecAttrKey* key, ZORBaseUnknown* object) = 0;
  // Replaces the whole list by `count` values (count 0 stores an empty list).
  virtual ZORResult SetListOfIntegers(ZORSpecAttrKey* key, int count, const int* values) = 0;
  virtual ZORResult SetListOfReals(ZORSpecAttrKey* key, int count, const double* values) = 0;
  // Removes value `index` (0: the single value; k: element k).
  virtual ZORResult RemoveValue(ZORSpecAttrKey* key, int index) = 0;
  // Empties the values; the attribute stays valuated.
  virtual ZORResult UnsetValues(ZORSpecAttrKey* key) = 0;
  // Empties the values and clears the valuated flag (the name then probes 0
  // until a value is stored again); the key stays valid.
  virtual ZORResult RemoveAttribute(ZORSpecAttrKey* key) = 0;
  // 1 when the attribute holds a value set since it was defined or removed.
  virtual int IsValuated(ZORSpecAttrKey* key) = 0;
  // Exactly 1 when the feature defines a valuated attribute of that name, else 0.
  virtual int TestAttributeName(const char* name) = 0;
};
using ZORISpecAttrAccess_var = ZORVar<ZORISpecAttrAccess>;
