#pragma once
// Test API of knowledge parameters and parameter sets.
#include <string>

#include "object/ZORHostExport.h"

class ZORBaseUnknown;

namespace zhost {

// A new parameter, not yet published (the caller owns the reference):
// a dimension of `magnitude` ("LENGTH", "AREA", "MASS", ...) valuated with
// valueSI; a dimension of an unknown magnitude gets no type. `valuated`
// false leaves it without value.
ZOR_HOST_EXPORT ZORBaseUnknown* NewDimensionParm(const char* magnitude, const std::string& name,
                                                 double valueSI, bool valuated = true);
ZOR_HOST_EXPORT ZORBaseUnknown* NewBooleanParm(const std::string& name, bool value,
                                               bool valuated = true);
// A new empty parameter set (the caller owns the reference).
ZOR_HOST_EXPORT ZORBaseUnknown* NewParameterSet(const std::string& name);
// Publishes `child` under `publisher` (a product, a part or a set), which
// takes its own reference. False when the publisher refuses it.
ZOR_HOST_EXPORT bool Publish(ZORBaseUnknown* publisher, ZORBaseUnknown* child);

// The declared mass properties of an inertia equivalent.
struct EquivalentValues {
  bool isSurface = false;
  bool isVolume = true;
  double area = 0.0;               // m2
  double volume = 0.0;             // m3
  double mass = 0.0;               // kg
  double cog[3] = {0.0, 0.0, 0.0}; // mm, in the product's (part's) own axes
  // Inertia matrix at the centre of gravity (kg·m2): xx, yy, zz, xy, xz, yz.
  double matrixAtG[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
};

// Publishes a set of the 14 equivalent parameters ("Equivalent_IsSurface",
// ..., "Equivalent_MatGyz") under the reference of a product, or under a
// part. The set is borrowed (its publisher holds it); null when refused.
ZOR_HOST_EXPORT ZORBaseUnknown* DeclareEquivalent(ZORBaseUnknown* productOrPart,
                                                  const EquivalentValues& values,
                                                  const std::string& setName = "Equivalent");

} // namespace zhost
