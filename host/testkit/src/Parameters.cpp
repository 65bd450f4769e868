/*
 * Makes parameters and parameter sets and publishes them on other objects. The functions that make
 * an object hand its creation reference to the caller. DeclareEquivalent puts them together: it
 * fills a set with the equivalent surface, volume, mass and inertia values, publishes it on a
 * product or part, and gives up its own references.
 */
#include "zhost/Parameters.h"

#include "knowledge/ZORMoxParmObjects.h"
#include "knowledge/ZORParmDictionary.h"
#include "product/ZORIProduct.h"

namespace zhost {

// The value is expected in SI units and is ignored when valuated is false. A null magnitude name
// makes a parameter without a magnitude.
ZORBaseUnknown* NewDimensionParm(const char* magnitude, const std::string& name, double valueSI,
                                 bool valuated) {
  auto* parm =
      new ZORMoxParmObject(name, magnitude ? ZORParmDictionary::FindMagnitude(magnitude) : nullptr);
  if (valuated) parm->Valuate(valueSI);
  ZORBaseUnknown& base = *parm;  // a reference: no null test on the way
  return &base;
}

ZORBaseUnknown* NewBooleanParm(const std::string& name, bool value, bool valuated) {
  auto* parm = new ZORMoxParmObject(name, ZORParmDictionary::BooleanType());
  if (valuated) parm->Valuate(value);
  ZORBaseUnknown& base = *parm;  // a reference: no null test on the way
  return &base;
}

ZORBaseUnknown* NewParameterSet(const std::string& name) {
  ZORBaseUnknown& base = *new ZORMoxParameterSetObject(name);
  return &base;
}

bool Publish(ZORBaseUnknown* publisher, ZORBaseUnknown* child) {
  ZORIParmPublisher_var target(publisher);
  // False when the publisher lacks the interface, and also for any result of Append other than
  // S_OK.
  return !!target && target->Append(child) == S_OK;
}

ZORBaseUnknown* DeclareEquivalent(ZORBaseUnknown* productOrPart, const EquivalentValues& v,
                                  const std::string& setName) {
  ZORBaseUnknown* publisher = productOrPart;
  ZORIProduct_var product(productOrPart);
  // A product instance passes the set on to its reference product; an object without one publishes
  // the set itself.
  if (!!product && product->GetReferenceProduct()) publisher = product->GetReferenceProduct();

  ZORBaseUnknown* set = NewParameterSet(setName);
  // Releasing after publishing leaves the set as the parameter's holder.
  auto add = [set](ZORBaseUnknown* parm) {
    Publish(set, parm);
    parm->Release();
  };
  add(NewBooleanParm("Equivalent_IsSurface", v.isSurface));
  add(NewBooleanParm("Equivalent_IsVolume", v.isVolume));
  add(NewDimensionParm("AREA", "Equivalent_Area", v.area));
  add(NewDimensionParm("VOLUME", "Equivalent_Volume", v.volume));
  add(NewDimensionParm("MASS", "Equivalent_Mass", v.mass));
  static const char* const kCog[3] = {"Equivalent_COGx", "Equivalent_COGy", "Equivalent_COGz"};
  // The centre of gravity comes in the storage unit of lengths and must be converted, as
  // NewDimensionParm takes SI: if that unit is the millimetre, 25 becomes 0.025. The other values
  // are passed on unchanged.
  const ZORMoxMagnitude* length = ZORParmDictionary::FindMagnitude("LENGTH");
  for (int k = 0; k < 3; ++k)
    add(NewDimensionParm("LENGTH", kCog[k], length->GetStorageUnit()->ToSI(v.cog[k])));
  // The order must match matrixAtG: the three diagonal terms first, then xy, xz and yz, so index 3
  // is Gxy.
  static const char* const kMat[6] = {"Equivalent_MatGxx", "Equivalent_MatGyy",
                                      "Equivalent_MatGzz", "Equivalent_MatGxy",
                                      "Equivalent_MatGxz", "Equivalent_MatGyz"};
  for (int k = 0; k < 6; ++k)
    add(NewDimensionParm("INERTIAMOMENT", kMat[k], v.matrixAtG[k]));

  const bool published = Publish(publisher, set);
  // After this only the publisher keeps the set alive, so the pointer returned is borrowed, and
  // null is returned if publishing failed.
  set->Release();
  return published ? set : nullptr;
}

} // namespace zhost
