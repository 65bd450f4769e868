/*
 * Holds the fixed table of magnitudes, their units and the types behind them, built whole on first
 * use and then only read. Lookups return borrowed pointers into that table, which stay valid for
 * the rest of the process, so types can be compared by address.
 */
#include "knowledge/ZORParmDictionary.h"

#include <cstring>
#include <numbers>

namespace {

// The factor is the SI amount in one unit: 1 in is 0.0254 m.
struct UnitRow {
  const char* symbol;
  double factor;
};

struct Dictionary {
  ZORMoxType boolean{"Boolean", nullptr};
  ZORMoxType dimension{"Dimension", nullptr};
  ZORMoxType length{"Length", &dimension};
  ZORMoxType angle{"Angle", &dimension};
  std::vector<std::unique_ptr<ZORMoxMagnitude>> magnitudes;

  Dictionary() {
    // The first unit need not be the SI one: here it is mm, with factor 0.001.
    Add("LENGTH", &length, {{"mm", 0.001}, {"m", 1.0}, {"cm", 0.01}, {"in", 0.0254}});
    Add("ANGLE", &angle, {{"deg", std::numbers::pi / 180.0}, {"rad", 1.0}});
    Add("AREA", &dimension, {{"m2", 1.0}, {"mm2", 1e-6}});
    Add("VOLUME", &dimension, {{"m3", 1.0}, {"mm3", 1e-9}});
    Add("MASS", &dimension, {{"kg", 1.0}, {"g", 0.001}});
    // One g_cm3 is 0.001 kg over 1e-6 m3, hence 1000 kg_m3.
    Add("DENSITY", &dimension, {{"kg_m3", 1.0}, {"g_cm3", 1000.0}});
    Add("SURFACICMASS", &dimension, {{"kg_m2", 1.0}});
    Add("INERTIAMOMENT", &dimension, {{"kgxm2", 1.0}});
    // The factor is 0.001 to the fourth power, as this is a length to the fourth.
    Add("INERTIA", &dimension, {{"m4", 1.0}, {"mm4", 1e-12}});
  }

  void Add(const char* name, const ZORMoxType* parent, std::initializer_list<UnitRow> rows) {
    std::vector<std::unique_ptr<ZORMoxUnit>> units;
    for (const UnitRow& r : rows)
      units.push_back(std::make_unique<ZORMoxUnit>(name, r.symbol, r.factor));
    magnitudes.push_back(std::make_unique<ZORMoxMagnitude>(name, parent, std::move(units)));
  }
};

// The unit dictionary lives for the process (never destroyed, not counted).
Dictionary& TheDictionary() {
  static Dictionary* d = new Dictionary;
  return *d;
}

} // namespace

const ZORMoxMagnitude* ZORParmDictionary::FindMagnitude(const char* name) {
  if (!name) return nullptr;
  // A linear search is enough for so few rows; an unknown name ends in null.
  for (const auto& m : TheDictionary().magnitudes)
    if (m->Name() == name) return m.get();
  return nullptr;
}

const ZORMoxType* ZORParmDictionary::BooleanType() { return &TheDictionary().boolean; }
const ZORMoxType* ZORParmDictionary::DimensionType() { return &TheDictionary().dimension; }
const ZORMoxType* ZORParmDictionary::LengthType() { return &TheDictionary().length; }
const ZORMoxType* ZORParmDictionary::AngleType() { return &TheDictionary().angle; }
