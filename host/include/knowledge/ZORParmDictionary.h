#pragma once
#include "knowledge/ZORMoxMagnitude.h"
#include "knowledge/ZORMoxType.h"
#include "object/ZORHostExport.h"

// The knowledge dictionary: magnitudes and the basic types. Everything it
// answers lives for the process; the caller deletes nothing.
//
// magnitude       units (SI factor), storage unit first
//   LENGTH        mm (0.001), m, cm (0.01), in (0.0254)
//   ANGLE         deg (pi/180), rad
//   AREA          m2, mm2 (1e-6)
//   VOLUME        m3, mm3 (1e-9)
//   MASS          kg, g (0.001)
//   DENSITY       kg_m3, g_cm3 (1000)
//   SURFACICMASS  kg_m2
//   INERTIAMOMENT kgxm2
//   INERTIA       m4, mm4 (1e-12)
class ZOR_HOST_EXPORT ZORParmDictionary {
public:
  // The magnitude `name`, or null (there is no "SCALAR" nor "BOOL").
  static const ZORMoxMagnitude* FindMagnitude(const char* name);

  // Every magnitude is a sort of DimensionType; LENGTH also of LengthType and
  // ANGLE of AngleType, which are sorts of DimensionType.
  static const ZORMoxType* BooleanType();
  static const ZORMoxType* DimensionType();
  static const ZORMoxType* LengthType();
  static const ZORMoxType* AngleType();
};
