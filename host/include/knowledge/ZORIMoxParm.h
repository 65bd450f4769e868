#pragma once
#include "knowledge/ZORIMoxValue.h"
#include "object/ZORBaseUnknown.h"
#include "object/ZORHostExport.h"
#include "object/ZORVar.h"
#include "system/ZORLists.h"
#include "system/ZORUnicodeString.h"

using ZORListValZORBaseUnknown_var = ZORListVal<ZORBaseUnknown_var>;

class ZORMoxType;

// A knowledge parameter: a name, a type (a magnitude for dimensions, the
// Boolean type for Booleans) and, once valuated, a value stored in SI units.
class ZOR_HOST_EXPORT ZORIMoxParm : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIMoxParm)
public:
  // The parameter's own stored name.
  virtual ZORUnicodeString GetName() = 0;
  // The type (process lifetime, not to be deleted), or null for a parameter
  // made without one. A dimension's type is its ZORMoxMagnitude.
  virtual const ZORMoxType* GetType() = 0;
  // 1 once a value was given, else 0.
  virtual int HasValue() = 0;
  // Gives the value: an SI value for a dimension or a real, a Boolean.
  virtual ZORResult Valuate(double valueSI) = 0;
  virtual ZORResult Valuate(bool value) = 0;
  // A new value object holding the current value, or null without value.
  virtual ZORIMoxValue_var GetValue() = 0;
  // The value as text: the current unit of the magnitude for a dimension,
  // six decimals for a real, "true"/"false" for a Boolean; "" without value.
  virtual ZORUnicodeString GetValueText() = 0;
  // Markings kept by the parameter for the knowledge engine (logged).
  virtual ZORResult SetBooleanMarking(int key, ZORMox::Boolean value) = 0;
  virtual ZORResult SetIntMarking(int key, int value) = 0;
  // The object that gives the parameter its value. Not held: the valuator
  // owns the parameter through its publisher. Null clears it.
  virtual ZORResult SetValuator(ZORBaseUnknown* valuator, ZORMox::Boolean active) = 0;
  // The valuator's identity (borrowed), or null.
  virtual ZORBaseUnknown* GetValuator() = 0;
  // ---- objects tied to the parameter
  // With 1: a new list (owned by the caller) of the relations that read the
  // parameter, each followed by the parameter it drives; null otherwise.
  virtual ZORListValZORBaseUnknown_var* GetRelatedObjects(int which) = 0;
};
using ZORIMoxParm_var = ZORVar<ZORIMoxParm>;
