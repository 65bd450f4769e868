#pragma once
#include "knowledge/ZORIMoxParm.h"
#include "knowledge/ZORIMoxRelation.h"
#include "object/ZORBaseUnknown.h"
#include "object/ZORHostExport.h"
#include "object/ZORVar.h"

// Makes relations between parameters. Served by feature containers.
class ZOR_HOST_EXPORT ZORIMoxRelationFactory : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIMoxRelationFactory)
public:
  // A new active relation that keeps target equal to source (SI values),
  // evaluated at once; null when either is null or they are the same.
  virtual ZORIMoxRelation_var CreateTie(ZORIMoxParm* target, ZORIMoxParm* source) = 0;
};
using ZORIMoxRelationFactory_var = ZORVar<ZORIMoxRelationFactory>;
