#include "object/ZORObjectCount.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <string>
#include <typeinfo>
#include <unordered_set>

#include "object/ObjectModel.h"
#include "zhost/LiveObjects.h"

namespace {
struct Counts {
  long total = 0;
  std::map<std::string, long> byClass;
  std::unordered_set<const ZORBaseUnknown*> unknowns;
};
Counts& TheCounts() {
  static Counts* counts = new Counts;  // process lifetime, never destroyed
  return *counts;
}

std::string Demangle(const char* mangled) {
  int status = 0;
  char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string out = status == 0 && name ? name : mangled;
  std::free(name);
  return out;
}
}  // namespace

void ZORCountObject(const char* className, int delta) {
  Counts& c = TheCounts();
  c.total += delta;
  long& n = c.byClass[className ? className : "?"];
  n += delta;
  if (n == 0) c.byClass.erase(className ? className : "?");
}

void ZORCountUnknown(const ZORBaseUnknown* object, int delta) {
  auto& unknowns = TheCounts().unknowns;
  if (delta > 0)
    unknowns.insert(object);
  else
    unknowns.erase(object);
}

namespace zhost {
long LiveObjects() {
  const Counts& c = TheCounts();
  return c.total + static_cast<long>(c.unknowns.size());
}
std::map<std::string, long> LiveObjectsByClass() {
  std::map<std::string, long> out = TheCounts().byClass;
  // Reference-counted objects are named after their dynamic type, read now
  // that they are fully built.
  for (const ZORBaseUnknown* object : TheCounts().unknowns) ++out[Demangle(typeid(*object).name())];
  return out;
}
}  // namespace zhost
