#pragma once
#include "knowledge/ZORIMoxParm.h"
#include "knowledge/ZORIMoxRelation.h"
#include "knowledge/ZORIParmPublisher.h"
#include "object/ZORBaseUnknown.h"
#include "object/ZORHostExport.h"
#include "object/ZORResult.h"
#include "object/ZORVar.h"
#include "system/ZORUnicodeString.h"

class ZORMoxMagnitude;

// Makes knowledge parameters. Served by feature containers (the measure
// container). Every parameter made is a new counted object; the returned
// handle holds the only reference (publish it to keep it).
class ZOR_HOST_EXPORT ZORIMoxParmFactory : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIMoxParmFactory)
public:
  // A real parameter (no type), valuated with `value`.
  virtual ZORIMoxParm_var CreateReal(const ZORUnicodeString& name, double value) = 0;
  // A dimension of `magnitude` valuated with `valueSI`; null for a null
  // magnitude.
  virtual ZORIMoxParm_var CreateDimension(const ZORMoxMagnitude* magnitude,
                                          const ZORUnicodeString& name, double valueSI) = 0;
  virtual ZORIMoxParm_var CreateBoolean(const ZORUnicodeString& name, bool value) = 0;
  // A coordinate: a LENGTH dimension.
  virtual ZORIMoxParm_var CreateCoordinate(const ZORUnicodeString& name, double valueSI) = 0;
  // A formula computing `output` from `body` over the inputs a1..aN (the
  // parameters of `inputs`, in order): numbers, a1..aN, + - * /, unary
  // minus and parentheses. E_FAIL and no relation for a syntax error, an
  // input number out of range, a null output or an input that is no
  // parameter. When `publisher` (a ZORIParmPublisher) is given, the formula
  // is appended to it. `active` True evaluates it at once.
  virtual ZORResult CreateFormula(const ZORUnicodeString& name, const ZORUnicodeString& comment,
                                  const ZORUnicodeString& reserved, ZORIMoxParm* output,
                                  ZORListValZORBaseUnknown_var* inputs,
                                  const ZORUnicodeString& body, ZORBaseUnknown* publisher,
                                  ZORMox::Boolean active, ZORIMoxRelation_var& formula) = 0;

  // Import of a parameter of another document.
  // A new parameter of the same type and value, named "<owner alias>\<name>"
  // (the owner being the source's valuator, when it has an alias), that
  // follows `source` (each valuation of the source valuates it). The two
  // flags are not read. Null for a null source or one that is no parameter.
  virtual ZORIMoxParm_var Import(ZORIMoxParm* source, int copy, int reserved) = 0;
};
using ZORIMoxParmFactory_var = ZORVar<ZORIMoxParmFactory>;
